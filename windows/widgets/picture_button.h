#pragma once
// Buttons with pictures.
//
// PictureButton: a small inert button that shows a formula or symbol picture (an SVG resource):
// drawn as vectors at the device pixel ratio, so it is crisp at every scale, on the button face
// (the picture's background is transparent), centred on the button at the picture's own size and
// clipped by the button. It takes the focus like any button and does nothing when pressed. The
// picture is loaded when the button is first painted; a missing picture shows nothing.
#include <QPushButton>
#include <memory>

class QSvgRenderer;

namespace talviro {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString &resource, const QString &accessibleName, QWidget *parent);
    ~PictureButton() override;

    QString resource() const { return m_resource; }
    QSize pictureSize(); // the picture's own size, empty when it is missing

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *renderer();

    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
    bool m_loaded = false;
};

// The stock glyphs a text button shows left of its text.
enum class ButtonGlyph {
    All,    // two check marks: a calculation over the whole sheet
    Ok,     // one check mark
    Ignore, // a running figure: on to another window
    Retry,  // two curved arrows: back
};
void setButtonGlyph(QPushButton *button, ButtonGlyph glyph);

// The resource path of a window's picture: ":/pictures/<window>_<control>.svg".
QString pictureResource(const char *window, const char *control);

} // namespace talviro
