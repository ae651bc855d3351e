/*
 * Shows one topic of the help file as Markdown in a separate window. showContext picks the first
 * candidate file that exists and passes it to showTopic, which reads it, cuts the topic out with
 * findHelpTopic and gives it to the HelpWindow. The window is made on the first success and reused
 * afterwards. Failures along the way end in a message box through report, before the window is
 * touched.
 */
#include "windows/platform/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

#include "windows/platform/error_box.h"
#include "windows/platform/language.h"

namespace talviro {

namespace {

const QString kHelpFileName = QStringLiteral("help.hlp");
const QString kEnglishHelpFileName = QStringLiteral("help_en.hlp");

// The viewer: a plain top-level window around a QTextBrowser. It has no parent on purpose: the
// measurement window is hidden while the processing window is in use, and a child window would be
// hidden with it.
class HelpWindow : public QWidget {
public:
    HelpWindow()
    {
        setObjectName(QStringLiteral("HelpViewer"));
        // An open help window must not keep the program running once its other windows are closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        m_browser = new QTextBrowser(this);
        m_browser->setObjectName(QStringLiteral("HelpBrowser"));
        m_browser->setOpenExternalLinks(true);
        // The topic writes its formulas with xᵢ, x̄, T₁, √ and Σ: the window font has none of the subscripts
        // or the combining bar, DejaVu Sans has them all; other families may still fill in.
        QFont face = m_browser->font();
        face.setFamilies({QStringLiteral("DejaVu Sans")});
        face.setStyleStrategy(QFont::PreferDefault);
        m_browser->setFont(face);
        m_browser->document()->setDocumentMargin(12);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        resize(640, 720);
    }

    void showTopic(const QString &helpFile, const HelpTopic &topic)
    {
        const QString title =
            topic.title.isEmpty() ? QCoreApplication::translate("HelpViewer", "Справка") : topic.title;
        setWindowTitle(title);
        // Lets relative references in the Markdown, such as pictures, resolve against the help
        // file's folder. Set before the text, so that the paths are in place when it is laid out.
        m_browser->setSearchPaths({QFileInfo(helpFile).absolutePath()});
        m_browser->setMarkdown(topic.markdown);
    }

protected:
    // Esc that the text does not use closes the viewer, as it closes a dialog.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
            close();
        else
            QWidget::keyPressEvent(event);
    }

private:
    QTextBrowser *m_browser;
};

void report(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("HelpMessage"));
    box.exec();
}

} // namespace

// Scans line by line and collects the body from the matching topic line up to the next one. When a
// number occurs twice, the first topic wins, because the scan stops at the following topic line.
std::optional<HelpTopic> findHelpTopic(const QString &text, int context)
{
    // "#context 12 Title" captures "12" and "Title"; "#context 12" leaves the title empty.
    // "#context 12abc" does not match and counts as ordinary text.
    static const QRegularExpression topicLine(QStringLiteral("^#context[ \\t]+([+-]?\\d+)(?:[ \\t]+(.*))?$"));
    std::optional<HelpTopic> found;
    QStringList body;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Files with CRLF line ends keep a carriage return after the split; it is dropped before
        // the match and the body see it.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QRegularExpressionMatch match = topicLine.match(line);
        if (match.hasMatch()) {
            if (found)
                break; // the next topic ends ours
            bool ok = false;
            const int number = match.captured(1).toInt(&ok);
            // A number too large for int clears ok, so the line selects nothing, yet it still
            // separates topics: it ends a topic being collected and never enters a body.
            if (ok && number == context)
                found = HelpTopic{number, match.captured(2).trimmed(), {}};
            continue;
        }
        if (found)
            body.append(line);
    }
    // Blank lines around the body are trimmed. A topic without a body is still found, with empty
    // Markdown.
    if (found)
        found->markdown = body.join(QLatin1Char('\n')).trimmed();
    return found;
}

QStringList helpFileCandidates(Language language)
{
    QStringList names;
    if (language == Language::English)
        names.append(kEnglishHelpFileName);
    names.append(kHelpFileName);
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &folder : dataFolders)
        folders.append(QDir(folder).filePath(QStringLiteral("talviro")));
    QStringList candidates;
    // Names form the outer loop, so a preferred name is tried in all folders before the fallback.
    // With folders A and B, English gives A/help_en.hlp, B/help_en.hlp, A/help.hlp, B/help.hlp.
    for (const QString &name : names)
        for (const QString &folder : folders)
            candidates.append(QDir(folder).filePath(name));
    return candidates;
}

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer()
{
    // The window has no parent to delete it, so this object does. If it is already gone the
    // QPointer is null, and deleting null does nothing.
    delete m_window.data();
}

QWidget *HelpViewer::window() const
{
    return m_window.data();
}

void HelpViewer::showContext(QWidget *parent, int context)
{
    const QStringList candidates = helpFileCandidates(currentLanguage());
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            // The first existing file decides: if it lacks the topic, showTopic reports that and
            // the remaining candidates are not searched.
            showTopic(parent, candidate, context);
            return;
        }
    }
    QStringList shown;
    for (const QString &candidate : candidates)
        shown.append(QDir::toNativeSeparators(candidate));
    // first() needs a non-empty list, which holds because help.hlp and the executable's folder are
    // always among the names and folders.
    report(parent,
           QCoreApplication::translate("HelpViewer", "Файл справки «%1» не найден. Он ищется здесь:\n%2")
               .arg(QFileInfo(candidates.first()).fileName(), shown.join(QLatin1Char('\n'))));
}

// The file and the topic are checked before the window is made or changed, so after a failure an
// open viewer still shows its previous topic.
void HelpViewer::showTopic(QWidget *parent, const QString &helpFile, int context)
{
    const QString name = QDir::toNativeSeparators(helpFile);
    QFile file(helpFile);
    if (!QFileInfo(helpFile).isFile()) {
        report(parent, QCoreApplication::translate("HelpViewer", "Файл справки «%1» не найден.").arg(name));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        report(parent,
               QCoreApplication::translate("HelpViewer", "Файл справки «%1» не удалось открыть.").arg(name));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const std::optional<HelpTopic> topic = findHelpTopic(text, context);
    if (!topic) {
        report(parent,
               QCoreApplication::translate("HelpViewer", "В файле справки «%1» нет раздела с номером %2.")
                   .arg(name)
                   .arg(context));
        return;
    }
    // Closing the viewer merely hides it, as WA_DeleteOnClose is not set, so its position and size
    // survive until the next call.
    if (!m_window) {
        m_window = new HelpWindow;
        // First shown a little below and right of the window that asked; afterwards where the user left it.
        if (parent && parent->isVisible())
            m_window->move(parent->window()->frameGeometry().topLeft() + QPoint(40, 40));
    }
    // The cast holds because m_window is assigned nowhere but above, with a HelpWindow.
    auto *window = static_cast<HelpWindow *>(m_window.data());
    window->showTopic(helpFile, *topic);
    window->show();
    // show() does nothing for a window that is already visible but covered; these two calls bring
    // it to the front.
    window->raise();
    window->activateWindow();
}

} // namespace talviro
