/*
 * Shows the details of a work in a form and gives back an edited copy. The constructor fills one
 * line field for each shown detail, and details() reads the fields again; nothing is checked and
 * nothing is written to the session, which is left to the caller after exec() returns Accepted.
 */
#include "windows/forms/work_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace talviro {

namespace {

// The field starts without a parent; the dialog becomes its owner once the form is added to the
// dialog's layout. The "&" in label gives an Alt key that moves to this field.
QLineEdit *newField(QFormLayout *form, const char *name, const QString &label, const std::string &text)
{
    auto *field = new QLineEdit(QString::fromStdString(text));
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(280);
    form->addRow(label, field);
    return field;
}

// Only the ends are trimmed, so a field of blanks alone gives an empty string.
std::string fieldText(const QLineEdit *field)
{
    return field->text().trimmed().toStdString();
}

} // namespace

WorkDetailsDialog::WorkDetailsDialog(const sheets::WorkDetails &details, QWidget *parent)
    : QDialog(parent), m_details(details)
{
    setObjectName(QStringLiteral("workDetailsDialog"));
    setWindowTitle(tr("Сведения о работе"));
    auto *form = new QFormLayout;
    m_student = newField(form, "student", tr("&Студент:"), details.student);
    m_group = newField(form, "group", tr("&Группа:"), details.group);
    m_teacher = newField(form, "teacher", tr("&Преподаватель:"), details.teacher);
    m_date = newField(form, "date", tr("&Дата опыта:"), details.date);
    m_variant = newField(form, "variant", tr("&Вариант:"), details.variant);
    m_recordBook = newField(form, "recordBook", tr("&Номер зачётной книжки:"), details.recordBook);
    m_email = newField(form, "email", tr("&Электронная почта:"), details.email);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

sheets::WorkDetails WorkDetailsDialog::details() const
{
    // Starting from the stored copy, not an empty value, carries along every detail without a
    // field here. A new field must be added both in the constructor and below, or its edits are
    // lost.
    sheets::WorkDetails details = m_details;
    details.student = fieldText(m_student);
    details.group = fieldText(m_group);
    details.teacher = fieldText(m_teacher);
    details.date = fieldText(m_date);
    details.variant = fieldText(m_variant);
    details.recordBook = fieldText(m_recordBook);
    details.email = fieldText(m_email);
    return details;
}

} // namespace talviro
