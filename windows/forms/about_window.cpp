#include "windows/forms/about_window.h"

#include "windows/widgets/default_button.h"
#include "windows/widgets/screen_placement.h"
#include "windows/widgets/window_fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// The department that developed the program; a build may name another one.
#ifndef TALVIRO_DEVELOPER_DEPARTMENT
#define TALVIRO_DEVELOPER_DEPARTMENT "Кафедра подъёмно-транспортных машин"
#endif

namespace talviro {

namespace {

const QSize clientSize(418, 258);
const QPoint screenPosition(269, 197);
const QSize programIconSize(65, 57);
// The developer's department as the program ships it, in the catalogues (a build naming another one
// shows that one as it is).
[[maybe_unused]] const char *const kShippedDepartment =
    QT_TRANSLATE_NOOP("talviro::AboutWindow", "Кафедра подъёмно-транспортных машин");

QLabel *addLabel(QWidget *parent, const QString &text, QPoint at, bool italic = false)
{
    auto *label = new QLabel(text, parent);
    label->setFont(sansFont(kHeight8pt, true, italic));
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

AboutWindow::AboutWindow(const QString &department, QWidget *parent) : QWidget(parent)
{
    setupWindow();
    setupPanel(department);
    setupButton();
}

void AboutWindow::setupWindow()
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    setFont(sansFont(kHeight8pt));
    // Closing only hides the window; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(clientSize);
    placeOnScreen(this, screenPosition);
}

void AboutWindow::setupPanel(const QString &department)
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(1);
    m_panel->setGeometry(8, 8, 401, 201);

    m_programIcon = new QLabel(m_panel);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setGeometry(QRect(QPoint(8, 8), programIconSize));
    m_programIcon->setAccessibleName(tr("Эмблема программы: факел перед зданием с куполом"));

    QLabel *title = addLabel(m_panel, tr("Тальвиро"), QPoint(93, 16));
    title->setObjectName(QStringLiteral("Label1"));
    QLabel *subject = addLabel(m_panel, QString(), QPoint(127, 42));
    subject->setObjectName(QStringLiteral("Label2"));
    subject->setWordWrap(true);
    subject->setText(tr("Определение коэффициента трения ленты конвейера о барабан"));
    subject->resize(241, subject->heightForWidth(241));
    QLabel *developerCaption = addLabel(m_panel, tr("Разработчик:"), QPoint(23, 98));
    developerCaption->setObjectName(QStringLiteral("Label3"));
    QLabel *developer = addLabel(
        m_panel, department.isEmpty() ? tr(TALVIRO_DEVELOPER_DEPARTMENT) : department, QPoint(19, 120), true);
    developer->setObjectName(QStringLiteral("Label4"));
}

void AboutWindow::setupButton()
{
    m_okButton = new QPushButton(tr("ОК"), this);
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setGeometry(160, 216, 65, 25);
    // The only control that takes the focus; Enter and Space press it while it has the focus.
    pressOnEnter(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);
    setFocusProxy(m_okButton);
}

void AboutWindow::showEvent(QShowEvent *event)
{
    showProgramIcon();
    QWidget::showEvent(event);
}

// The 32 x 32 picture is stretched to the control without smoothing, so its 16-colour pixels
// stay sharp; it is stretched again when the screen's pixel ratio changes.
void AboutWindow::showProgramIcon()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_programIcon->pixmap().isNull() && qFuzzyCompare(m_programIcon->pixmap().devicePixelRatio(), ratio))
        return;
    const QPixmap picture(QStringLiteral(":/images/about_picture.xpm"));
    if (picture.isNull())
        return;
    QPixmap stretched = picture.scaled((QSizeF(programIconSize) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    stretched.setDevicePixelRatio(ratio);
    m_programIcon->setPixmap(stretched);
}

} // namespace talviro
