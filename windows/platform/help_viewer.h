#pragma once
// The help command: our own help viewer over "help.hlp" (in English "help_en.hlp").
//
// The help file format: UTF-8 text; a topic starts with a line "#context N Title" (N a whole number,
// the title optional) and runs to the next such line or the end; its body is Markdown. Text before the
// first topic line is ignored.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace talviro {

enum class Language;

struct HelpTopic {
    int context = 0;
    QString title;
    QString markdown;
};

// The topic with the given context number in a help file's text, or nothing.
std::optional<HelpTopic> findHelpTopic(const QString &text, int context);

// Where the help file is looked for, in order: beside the executable (QCoreApplication::applicationDirPath()),
// then in talviro/ of every generic data folder (e.g. /usr/share/talviro/). "help.hlp" is the Russian help;
// in English "help_en.hlp" is looked for first, everywhere, and the Russian file only after it.
QStringList helpFileCandidates(Language language);

// The help command's viewer: one modeless top-level window (object name "HelpViewer"), made on first use
// and deleted with this object. It has no parent on purpose: the measurement window is hidden while the
// processing window is in use, and a child window would be hidden with it.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer &) = delete;
    HelpViewer &operator=(const HelpViewer &) = delete;

    // Opens the viewer at the topic of context in the first existing candidate file. Never throws: a
    // missing file or topic is reported in a message box (modal to parent). A second call shows the topic
    // in the same window and raises it. parent only places the viewer and owns the message box.
    void showContext(QWidget *parent, int context);
    // As showContext, with the help file given (for tests and for a file chosen by the caller).
    void showTopic(QWidget *parent, const QString &helpFile, int context);

    // The viewer window, or null before the first topic was shown.
    QWidget *window() const;

private:
    QPointer<QWidget> m_window;
};

} // namespace talviro
