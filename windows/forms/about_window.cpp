#include "windows/forms/about_window.h"

#include "windows/widgets/default_button.h"
#include "windows/widgets/design_fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

talviro::AboutWindow *About = nullptr;

// The department that developed the program; a build may name another one.
#ifndef TALVIRO_DEVELOPER_DEPARTMENT
#define TALVIRO_DEVELOPER_DEPARTMENT "Кафедра подъёмно-транспортных машин"
#endif

namespace {

const QSize clientSize(418, 258);
const QPoint screenPosition(269, 197);
const QSize programIconSize(65, 57);

QLabel *addLabel(QWidget *parent, const QString &text, QPoint at, bool italic = false)
{
    auto *label = new QLabel(text, parent);
    label->setFont(talviro::sansFont(talviro::kHeight8pt, true, italic));
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

talviro::AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent)
{
    setupWindow();
    setupPanel();
    setupButton();
}

void talviro::AboutWindow::setupWindow()
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    setFont(talviro::sansFont(talviro::kHeight8pt));
    // Closing only hides the window; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(clientSize);
    move(screenPosition);
}

void talviro::AboutWindow::setupPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(8, 8, 401, 201);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(QRect(QPoint(8, 8), programIconSize));
    ProgramIcon->setAccessibleName(QStringLiteral("Эмблема программы: факел перед зданием с куполом"));

    Label1 = addLabel(Panel1, QStringLiteral("Тальвиро"), QPoint(93, 16));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = addLabel(Panel1, QString(), QPoint(127, 42));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setText(QStringLiteral("Определение коэффициента трения ленты конвейера о барабан"));
    Label2->resize(241, Label2->heightForWidth(241));
    Label3 = addLabel(Panel1, QStringLiteral("Разработчик:"), QPoint(23, 98));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = addLabel(Panel1, QStringLiteral(TALVIRO_DEVELOPER_DEPARTMENT), QPoint(19, 120), true);
    Label4->setObjectName(QStringLiteral("Label4"));
}

void talviro::AboutWindow::setupButton()
{
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 216, 65, 25);
    // The only control that takes the focus; Enter and Space press it while it has the focus.
    talviro::pressOnEnter(Button1);
    connect(Button1, &QPushButton::clicked, this, &talviro::AboutWindow::Button1Click);
    setFocusProxy(Button1);
}

void talviro::AboutWindow::Button1Click()
{
    close();
}

void talviro::AboutWindow::showEvent(QShowEvent *event)
{
    showProgramIcon();
    QWidget::showEvent(event);
}

// The 32 x 32 picture is stretched to the control without smoothing, so its 16-colour pixels
// stay sharp; it is stretched again when the screen's pixel ratio changes.
void talviro::AboutWindow::showProgramIcon()
{
    const qreal ratio = devicePixelRatioF();
    if (!ProgramIcon->pixmap().isNull() && qFuzzyCompare(ProgramIcon->pixmap().devicePixelRatio(), ratio))
        return;
    const QPixmap picture(QStringLiteral(":/images/about_picture.xpm"));
    if (picture.isNull())
        return;
    QPixmap stretched = picture.scaled((QSizeF(programIconSize) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    stretched.setDevicePixelRatio(ratio);
    ProgramIcon->setPixmap(stretched);
}
