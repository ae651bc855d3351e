#pragma once
// "Сведения о работе": who did the work, for the report and the document — the student, the group, the
// teacher, the date of the experiment, the variant, the record-book number and the e-mail (by which a
// gradebook finds the student), each as typed.
#include <QDialog>

#include "sheets/analysis_choices.h"

class QLineEdit;

namespace talviro {

class WorkDetailsDialog : public QDialog {
    Q_OBJECT
public:
    // A modal dialog (object name "workDetailsDialog") showing details; its fields are named "student",
    // "group", "teacher", "date", "variant", "recordBook" and "email".
    WorkDetailsDialog(const sheets::WorkDetails &details, QWidget *parent);

    // The fields' texts, blanks at either end trimmed; the details the dialog does not show as they came.
    sheets::WorkDetails details() const;

private:
    QLineEdit *m_student = nullptr;
    QLineEdit *m_group = nullptr;
    QLineEdit *m_teacher = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_variant = nullptr;
    QLineEdit *m_recordBook = nullptr;
    QLineEdit *m_email = nullptr;
    sheets::WorkDetails m_details;
};

} // namespace talviro
