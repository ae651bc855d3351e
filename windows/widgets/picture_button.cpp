/*
 * Draws SVG pictures on buttons in two ways: PictureButton paints its picture itself over the
 * style's bevel, while setButtonGlyph gives an ordinary text button a QIcon backed by GlyphEngine.
 * Both create their renderer at the first use and keep it for later paints. A picture that cannot
 * be loaded is left out, and the rest of the button is drawn as usual.
 */
#include "windows/widgets/picture_button.h"

#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QSvgRenderer>

#include "windows/widgets/default_button.h"

namespace talviro {

namespace {

// A stock glyph drawn straight from its SVG with QSvgRenderer, read on the first paint. QIcon's own SVG
// support would load Qt's icon-engine plugin and parse every glyph while the first window is still being
// built.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(QString resource) : m_resource(std::move(resource)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // An invalid renderer is kept too, so a bad resource is read once by this engine and then
        // paints nothing.
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_resource);
        if (!m_renderer->isValid())
            return;
        // The painter belongs to the caller; save and restore keep the 0.4 opacity of a disabled
        // icon from fading what is drawn next.
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        m_renderer->render(painter, rect);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        // Painting has to end before the image is turned into a pixmap.
        painter.end();
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // The copy gets only the path and reads the SVG again at its own first paint, as the renderer
    // has a single owner.
    QIconEngine *clone() const override { return new GlyphEngine(m_resource); }
    QString key() const override { return QStringLiteral("talviro-glyph"); }

private:
    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace

PictureButton::PictureButton(const QString &resource, const QString &accessibleName, QWidget *parent)
    : QPushButton(parent), m_resource(resource)
{
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    pressOnEnter(this);
}

// Defined here, where QSvgRenderer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
PictureButton::~PictureButton() = default;

QSvgRenderer *PictureButton::renderer()
{
    // m_loaded records the attempt, not its success, so a missing or invalid picture is tried once
    // and the result then stays null.
    if (!m_loaded) {
        m_loaded = true;
        if (QFile::exists(m_resource)) {
            m_renderer = std::make_unique<QSvgRenderer>(m_resource);
            if (!m_renderer->isValid())
                m_renderer.reset();
        }
    }
    return m_renderer.get();
}

QSize PictureButton::pictureSize()
{
    // Asking for the size before the first paint loads the picture at that moment.
    QSvgRenderer *svg = renderer();
    return svg ? svg->defaultSize() : QSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    if (QSvgRenderer *svg = renderer()) {
        const QSize size = svg->defaultSize();
        // A 30 by 30 picture on a button 40 wide and 24 high starts at (5, -3); the clip below
        // cuts off the 3 pixels that stick out at the top and at the bottom.
        QRectF target(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0),
                      QSizeF(size));
        // The picture moves one pixel right and down while the button is pressed, following the
        // sunken face.
        if (isDown())
            target.translate(1, 1);
        painter.setClipRect(rect());
        svg->render(&painter, target);
    }
    // Drawn last, so that the picture cannot cover the focus frame.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void setButtonGlyph(QPushButton *button, ButtonGlyph glyph)
{
    const char *name = "";
    switch (glyph) {
    case ButtonGlyph::All:
        name = "all";
        break;
    case ButtonGlyph::Ok:
        name = "ok";
        break;
    case ButtonGlyph::Ignore:
        name = "ignore";
        break;
    case ButtonGlyph::Retry:
        name = "retry";
        break;
    }
    // QIcon takes ownership of the engine. ButtonGlyph::Ok leads to ":/pictures/glyph_ok.svg".
    button->setIcon(
        QIcon(new GlyphEngine(QStringLiteral(":/pictures/glyph_%1.svg").arg(QLatin1String(name)))));
    button->setIconSize(QSize(18, 18));
}

QString pictureResource(const char *window, const char *control)
{
    return QStringLiteral(":/pictures/%1_%2.svg").arg(QLatin1String(window), QLatin1String(control));
}

} // namespace talviro
