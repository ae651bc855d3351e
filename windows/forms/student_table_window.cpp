/*
 * Shows the Student coefficients as a picture and gives the same table as text to assistive tools.
 * The constructor sets up an empty label with the description built from the table texts; the JPEG
 * is read from the resources and decoded when the window is shown, and the label then keeps it.
 */
#include "windows/forms/student_table_window.h"

#include "windows/forms/student_table_texts.h"
#include "windows/platform/jpeg_decoder.h"
#include "windows/widgets/screen_placement.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QtDebug>

namespace talviro {

namespace {

const QSize clientSize(566, 219);
const QPoint screenPosition(235, 152);
const QString picturePath = QStringLiteral(":/images/student_table.jpg");

// Passes the length explicitly, because a string_view need not end in a null character.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

} // namespace

// Gives one heading line and one line for each n from 2 to 10. Row n is at index n - firstN, so n
// = 2 reads row 0 and yields "n = 2: 0,8 — 3,1; 0,9 — 6,3; 0,95 — 12,7."
QString studentTableDescription()
{
    namespace st = student_table;
    QStringList lines;
    QStringList levels;
    for (auto level : st::levelTexts)
        levels << text(level);
    lines << StudentTableWindow::tr(
                 "Столбцы ε — доверительная вероятность P: %1. Строки — число измерений n.")
                 .arg(levels.join(QStringLiteral("; ")));
    for (int n = st::firstN; n <= st::lastN; ++n) {
        QStringList values;
        for (std::size_t level = 0; level < st::levelTexts.size(); ++level)
            values << QStringLiteral("%1 — %2").arg(text(st::levelTexts[level]),
                                                    text(st::coefficientTexts[n - st::firstN][level]));
        lines << QStringLiteral("n = %1: %2.").arg(n).arg(values.join(QStringLiteral("; ")));
    }
    return lines.join(QLatin1Char('\n'));
}

StudentTableWindow::StudentTableWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Form4"));
    // Closing only hides the window; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(clientSize);
    placeOnScreen(this, screenPosition);

    // The picture keeps its natural size at the top-left corner; a larger window shows empty
    // face to the right and below.
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(0, 0, 561, 217);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setScaledContents(false);
    m_picture->setAccessibleName(tr("Таблица коэффициентов Стьюдента"));
    m_picture->setAccessibleDescription(studentTableDescription());
}

// Does nothing once the label has a picture. After a failure the label stays empty, so the next
// showing tries again and logs again.
void StudentTableWindow::loadPicture()
{
    if (!m_picture->pixmap().isNull())
        return;
    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Student table window: the Student table picture is missing from the resources");
        return;
    }
    QString error;
    const QImage picture = decodeGreyJpeg(file.readAll(), &error);
    if (picture.isNull()) {
        qWarning("Student table window: the Student table picture cannot be decoded: %s", qPrintable(error));
        return;
    }
    m_picture->setPixmap(QPixmap::fromImage(picture));
}

void StudentTableWindow::showEvent(QShowEvent *event)
{
    // Loaded before the base class handles the event, so the picture is in place for the first
    // painting.
    loadPicture();
    QWidget::showEvent(event);
}

} // namespace talviro
