#pragma once
// The help command: our own help viewer over "help.hlp".
//
// The help file format: UTF-8 text; a topic starts with a line "#context N Title" (N a whole number,
// the title optional) and runs to the next such line or the end; its body is Markdown. Text before the
// first topic line is ignored.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace talviro {

struct HelpTopic {
    int context = 0;
    QString title;
    QString markdown;
};

// The topic with the given context number in a help file's text, or nothing.
std::optional<HelpTopic> findHelpTopic(const QString &text, int context);

// Where "help.hlp" is looked for, in order: beside the executable (QCoreApplication::applicationDirPath()),
// then talviro/help.hlp in every generic data folder (e.g. /usr/share/talviro/help.hlp).
QStringList helpFileCandidates();

// Opens the viewer at the topic of context in the first existing candidate file. Never throws: a missing
// file or topic is reported by the viewer itself in a message box (modal to parent). The viewer is one
// modeless top-level window (object name "HelpViewer"); a second call shows the topic in it and raises it.
// parent only places the viewer and owns the message box; the viewer outlives it being hidden.
void showHelpContext(QWidget *parent, int context);

// As showHelpContext, with the help file given (for tests and for a file chosen by the caller).
void showHelpTopic(QWidget *parent, const QString &helpFile, int context);

} // namespace talviro
