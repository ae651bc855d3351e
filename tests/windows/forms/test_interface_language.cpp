// The windows in the language the desktop asks for ($LANGUAGE: the test runs once with "en", once with
// "ru"). A walk through every window, dialog, menu and message box collects the texts on screen: in
// English none has a Cyrillic letter, in Russian none has an English word, apart from the document's
// own data and the error box's fixed exception texts. Every label, button, check box and group title
// of the fixed-geometry windows shows its whole text in both languages.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "tests/windows/modal_watch.h"
#include "tests/windows/ui_fixture.h"
#include "windows/forms/analysis_window.h"
#include "windows/forms/document_dialogs.h"
#include "windows/forms/work_details_dialog.h"
#include "windows/platform/error_box.h"
#include "windows/platform/help_viewer.h"
#include "windows/platform/language.h"

using namespace ui_test;
using talviro::Language;

namespace {

// One text together with the place it was found. offences() judges the text alone; where is copied
// into the failure report so that the widget can be found from the log.
struct Shown {
    QString where;
    QString text;
};

// Captions go through here before they are judged because a mnemonic mark would split a word:
// "E&xit" would be matched as "xit", and in "O&K" two single letters would be left, which
// kLatinWord does not match at all.
QString shownText(const QString &caption)
{
    return withoutMnemonic(caption);
}

// Depth first: an entry is stored before its submenu is entered, and where grows by the entry's
// object name at each level. Object names are used for the path because they do not change with
// the language, so the English and Russian reports can be compared.
void collectMenu(QMenu *menu, const QString &where, QList<Shown> &out)
{
    for (QAction *action : menu->actions()) {
        // A separator has no caption of its own, and a hidden action is not on screen.
        if (action->isSeparator() || !action->isVisible())
            continue;
        out.push_back({where + QLatin1String(" > ") + action->objectName(), shownText(action->text())});
        if (action->menu())
            collectMenu(action->menu(), where + QLatin1String(" > ") + action->objectName(), out);
    }
}

// Names from the outermost parent down to the widget, joined by slashes, with the class name
// standing in for an empty object name. A label named "label" in a window named "window" gives
// "window/label"; clippedTextsAreFound() searches for exactly this form.
QString pathOf(const QWidget *widget)
{
    QStringList names;
    for (const QObject *o = widget; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

// Every text a window shows: its title, its controls' captions and tool tips, its menus, the headers
// and cells of its own tables. The measurement and summary grids are the document's data and the
// file dialog's lists show the folder: neither is collected.
QList<Shown> textsOf(QWidget *window)
{
    QList<Shown> out;
    // The title is stored even when it is empty, so the list of a window that was read has at
    // least one entry. expectNoOffence() relies on that: an empty list means that no window was
    // read.
    out.push_back({pathOf(window) + QLatin1String(" title"), window->windowTitle()});
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() does not return the window itself, whose tool tip has to be read too.
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        // isVisibleTo() tells whether the widget would show together with the window. Closed menus
        // are hidden child widgets and drop out here, which is why their texts are read below
        // through the menu bar's actions.
        if (!w->isVisibleTo(window) && w != window)
            continue;
        // The walk starts at the parent, so a table or combo box is itself kept and what lies
        // inside it, such as a viewport, a header or an open cell editor, is skipped.
        bool insideView = false;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QComboBox *>(p))
                insideView = true;
        if (insideView)
            continue;
        const QString where = pathOf(w);
        if (!w->toolTip().isEmpty())
            out.push_back({where + QLatin1String(" tool tip"), w->toolTip()});
        // None of these classes derives from another, so at most one branch fits a widget. Check
        // boxes and push buttons both arrive as QAbstractButton. Of a line edit only the
        // placeholder is taken, since its text is what the user typed.
        if (auto *label = qobject_cast<QLabel *>(w))
            out.push_back({where, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            out.push_back({where, shownText(button->text())});
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            out.push_back({where, group->title()});
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            out.push_back({where + QLatin1String(" placeholder"), edit->placeholderText()});
        else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // The captions on the bar are stored here because collectMenu() starts with the
            // entries below a menu.
            for (QAction *action : bar->actions()) {
                out.push_back(
                    {where + QLatin1String(" > ") + action->objectName(), shownText(action->text())});
                if (action->menu())
                    collectMenu(action->menu(), where + QLatin1String(" > ") + action->objectName(), out);
            }
        } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
            // horizontalHeaderItem() is null for a column that was given no header item, and
            // item() below is null for a cell that was given none.
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c))
                    out.push_back({where + QLatin1String(" header"), table->horizontalHeaderItem(c)->text()});
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem *item = table->item(r, c)) {
                        out.push_back({where + QLatin1String(" cell"), item->text()});
                        out.push_back({where + QLatin1String(" cell tool tip"), item->toolTip()});
                    }
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // An editable box holds typed text, and "lookInCombo" is the folder list of Qt's file
            // dialog; neither is a caption of the program.
            if (!combo->isEditable() && combo->objectName() != QLatin1String("lookInCombo"))
                for (int i = 0; i < combo->count(); ++i)
                    out.push_back({where + QLatin1String(" item"), combo->itemText(i)});
        }
    }
    return out;
}

// One such letter is enough to make an English text an offence.
const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
// A letter followed by at least one more letter or digit. A lone symbol such as "f" is therefore
// no word, while "D1" is one and has to be in the allowed list.
const QRegularExpression kLatinWord(QStringLiteral("[A-Za-z][A-Za-z0-9]+"));

// Latin words a Russian window may show: names of formats and of the program's files and windows that
// are the same in both languages, the error box's exception texts and the symbols of the formulas.
bool latinAllowedInRussian(const QString &word)
{
    // The whole captured word is compared, with its case: "PDF" and "pdf" are two entries, and
    // "Pdf" would be reported.
    static const QStringList allowed{
        QStringLiteral("PDF"),  QStringLiteral("pdf"),     QStringLiteral("ODT"),
        QStringLiteral("odt"),  QStringLiteral("DOCX"),    QStringLiteral("docx"),
        QStringLiteral("csv"),  QStringLiteral("talviro"), QStringLiteral("OpenDocument"),
        QStringLiteral("Word"), QStringLiteral("About"),   QStringLiteral("Form4"),
        QStringLiteral("D1"),   QStringLiteral("D2"),      QStringLiteral("l1"),
        QStringLiteral("l2"),   QStringLiteral("OK"),      QStringLiteral("max"),
        QStringLiteral("min"),
    };
    return allowed.contains(word);
}

// The error box's exception texts, which stay as they are in both languages.
bool isFixedExceptionText(const QString &text)
{
    // The anchors make the whole text match, so a sentence that merely contains such a message is
    // still judged. "'abc' is not a valid floating point value." passes, as does an empty pair of
    // quotes, with or without the full stop.
    static const QRegularExpression fixed(
        QStringLiteral("^('.*' is not a valid floating point value|Invalid floating point operation|Floating "
                       "point division by "
                       "zero|Floating point overflow)\\.?$"));
    return fixed.match(text).hasMatch();
}

// Gives one report line for each offending text, made of its place, a colon and the full text. An
// empty result means the texts are in the right language.
QStringList offences(const QList<Shown> &texts, Language language)
{
    QStringList found;
    for (const Shown &shown : texts) {
        // The exception texts are let through before the language is looked at: they are English
        // words in a Russian window, and the cell they quote may hold Cyrillic letters in an
        // English one.
        if (shown.text.isEmpty() || isFixedExceptionText(shown.text))
            continue;
        if (language == Language::English) {
            if (shown.text.contains(kCyrillic))
                found << shown.where + QLatin1String(": ") + shown.text;
            continue;
        }
        // The message boxes' title is the program's file name, as the desktop shows it.
        const QString text = QString(shown.text).remove(talviro::applicationTitle());
        // The words are taken from a copy without the program's title, while the report quotes the
        // text as shown. The loop stops at the first foreign word, so a text with three of them is
        // still reported once.
        for (auto it = kLatinWord.globalMatch(text); it.hasNext();) {
            const QString word = it.next().captured();
            if (!latinAllowedInRussian(word)) {
                found << shown.where + QLatin1String(": ") + shown.text;
                break;
            }
        }
    }
    return found;
}

// What a control needs and what it has for its text, or an empty pair when it does not clip.
QString clipping(QWidget *w)
{
    // The control's own font is used, so a bold caption is measured as wide as it is drawn.
    const QFontMetrics metrics(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // Plain font metrics say nothing useful about a picture or about rich text with its
        // markup, so those labels count as fitting.
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText)
            return {};
        // contentsRect() already leaves out the frame; the label's margin has to come off each
        // side as well.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        QSize needed;
        // A wrapping label is judged by height alone: its needed width is set to 0, which fits in
        // whatever room there is, and heightForWidth() tells how tall the text becomes at the
        // present width. Otherwise the huge rectangle lets the text take its natural size, with
        // the mnemonic mark not counted.
        if (label->wordWrap())
            needed = QSize(0, label->heightForWidth(label->width()));
        else
            needed =
                metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, label->text()).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return {};
        return QStringLiteral("needs %1 x %2, has %3 x %4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    }
    if (auto *check = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton option;
        // initFrom() fills in what widgets have in common, such as the rectangle, state and
        // palette. The caption and the icon belong to the button and have to be set by hand before
        // the style is asked for the room.
        option.initFrom(check);
        option.text = check->text();
        const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        const int needed = metrics.horizontalAdvance(withoutMnemonic(check->text()));
        return needed <= room.width() ? QString()
                                      : QStringLiteral("needs %1, has %2").arg(needed).arg(room.width());
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // An icon takes its own width plus 4 pixels between it and the caption: a caption of 60
        // with a 16 pixel icon needs 80.
        int needed = metrics.horizontalAdvance(withoutMnemonic(button->text()));
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        return needed <= room.width() ? QString()
                                      : QStringLiteral("needs %1, has %2").arg(needed).arg(room.width());
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // QRect::right() is the last pixel inside, so a box 80 wide ends at 79 and its title must
        // end at 77 or before.
        const QRect frame = group->rect();
        return label.right() < frame.right() - 1
                   ? QString()
                   : QStringLiteral("title ends at %1, box at %2").arg(label.right()).arg(frame.right());
    }
    // Other kinds of widgets are not measured and count as fitting, so clippedControls() can pass
    // in whatever it finds.
    return {};
}

QStringList clippedControls(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        bool scrolled = false;
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QAbstractScrollArea *>(p))
                scrolled = true; // a view's own widgets and scrolled contents are not fixed controls
        if (scrolled)
            continue;
        const QString why = clipping(w);
        // A control has either a "text" or a "title" property. Reading the other gives an empty
        // string, so joining both prints the one that exists.
        if (!why.isEmpty())
            found << pathOf(w) + QLatin1String(" «") + w->property("text").toString() +
                         w->property("title").toString() + QLatin1String("»: ") + why;
    }
    return found;
}

// The texts of the next modal widget, closed after they were read.
QList<Shown> textsOfNextModal(const std::function<void()> &open)
{
    QList<Shown> texts;
    bool seen = false;
    // The handler has to be armed before open() is called, because a modal dialog may keep open()
    // in its own event loop until this handler closes it. The handler writes to local variables,
    // so the function must not return before it has run or the wait is over.
    whenModal([&](QWidget *modal) {
        texts = textsOf(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts.push_back({pathOf(box) + QLatin1String(" text"), box->text()});
            texts.push_back({pathOf(box) + QLatin1String(" informative text"), box->informativeText()});
        }
        seen = true;
        // Leaving by reject() keeps the dialog from doing what its accept button would do.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    ModalWatchdog watchdog(10000);
    open();
    // Covers a modal widget that appears only after open() has returned. When none comes in time
    // the list stays empty, and expectNoOffence() fails on that.
    QTest::qWaitFor([&] { return seen; }, 10000);
    return texts;
}

} // namespace

// The slots share one set of windows and run in the order they are declared, with initTestCase()
// first wherever it stands. m_language is read when the object is made, so main() has to set the
// language before that.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT
    Language m_language = talviro::currentLanguage();

    // A failing QVERIFY2 returns from this helper and not from the slot that called it: the
    // failure is recorded and the slot goes on with its next check.
    void expectNoOffence(const QList<Shown> &texts, const char *what)
    {
        QVERIFY2(!texts.isEmpty(), what);
        const QStringList found = offences(texts, m_language);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1:\n").arg(QLatin1String(what)) + found.join('\n')));
    }
    void expectNoClipping(QWidget *window)
    {
        const QStringList found = clippedControls(window);
        QVERIFY2(found.isEmpty(), qPrintable(window->objectName() + QLatin1String(":\n") + found.join('\n')));
    }
    // With TALVIRO_SCREENSHOTS=FOLDER, each window walked is also saved as a picture there.
    static void keepPicture(QWidget *window, const char *name)
    {
        const QString folder = qEnvironmentVariable("TALVIRO_SCREENSHOTS");
        // The language is part of the file name, so the two runs can save into the same folder
        // without overwriting each other.
        if (!folder.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png")
                                    .arg(folder, QLatin1String(name),
                                         talviro::currentLanguage() == Language::English ? "en" : "ru"));
    }

private slots:
    // The measuring itself: a text larger than its control is found in each kind of control, one that
    // fits is not.
    void clippedTextsAreFound()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        const QString longText = QStringLiteral("A caption far longer than its control");
        // There is no layout in this window, so the sizes given here stay as they are and decide
        // which captions fit.
        auto place = [&](QWidget *w, const char *name, QRect at) {
            w->setObjectName(QLatin1String(name));
            w->setGeometry(at);
        };
        place(new QLabel(longText, &window), "label", {0, 0, 60, 16});
        auto *wrapped = new QLabel(longText + QLatin1Char(' ') + longText, &window);
        wrapped->setWordWrap(true);
        place(wrapped, "wrapped", {0, 20, 80, 30});
        place(new QPushButton(longText, &window), "button", {0, 60, 80, 25});
        place(new QCheckBox(longText, &window), "check", {0, 90, 80, 20});
        place(new QGroupBox(longText, &window), "group", {0, 120, 80, 40});
        place(new QLabel(QStringLiteral("Fits"), &window), "fits", {100, 0, 100, 16});
        place(new QPushButton(QStringLiteral("OK"), &window), "fitsButton", {100, 20, 80, 25});
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = clippedControls(&window);
        // Seven controls are placed; the last two have room enough and must not be reported.
        QCOMPARE(found.size(), 5);
        // The slash and the space fence in the name: clippedControls() writes "window/button
        // «...", so "/button " cannot match the path of "fitsButton".
        for (const char *name : {"/label ", "/wrapped ", "/button ", "/check ", "/group "})
            QVERIFY2(found.filter(QLatin1String(name)).size() == 1, name);
    }

    void initTestCase()
    {
        QVERIFY(startWindowSet());
        // The numbers are written with the session's decimal separator, so that the calculations
        // in later slots can read them under either language.
        loadExample(session().decimalSeparator());
    }
    void cleanupTestCase() { destroyWindowSet(); }

    // Qt's own texts are loaded for the same language: none for English, Qt's Russian otherwise.
    void qtTexts()
    {
        // translate() returns the source text when no loaded catalogue has it, so "Cancel" is also
        // the answer when no Qt translation is installed.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(cancel,
                 m_language == Language::English ? QStringLiteral("Cancel") : QStringLiteral("Отмена"));
    }

    void measurementWindow()
    {
        // The calculation runs first, so the window is read with its results in place.
        control<QPushButton>(ui_test::measurementWindow(), "BitBtn6")->click();
        keepPicture(ui_test::measurementWindow(), "measurement");
        expectNoOffence(textsOf(ui_test::measurementWindow()), "the measurement window");
        expectNoClipping(ui_test::measurementWindow());
    }

    void processingWindow()
    {
        control<QPushButton>(ui_test::measurementWindow(), "BitBtn9")->click();
        QVERIFY(QTest::qWaitForWindowExposed(ui_test::processingWindow()));
        // The field is read with the session's separator: where that is a comma, "2,3" is typed.
        control<QLineEdit>(ui_test::processingWindow(), "Edit1")
            ->setText(
                QStringLiteral("2.3").replace(QLatin1Char('.'), QLatin1Char(session().decimalSeparator())));
        control<QPushButton>(ui_test::processingWindow(), "BitBtn9")->click();
        keepPicture(ui_test::processingWindow(), "processing");
        expectNoOffence(textsOf(ui_test::processingWindow()), "the processing window");
        expectNoClipping(ui_test::processingWindow());
    }

    void otherWindows()
    {
        windowSet().showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(aboutWindow()));
        keepPicture(aboutWindow(), "about");
        expectNoOffence(textsOf(aboutWindow()), "About");
        expectNoClipping(aboutWindow());
        aboutWindow()->close();

        windowSet().showStudentTable();
        QVERIFY(QTest::qWaitForWindowExposed(studentTableWindow()));
        expectNoOffence(textsOf(studentTableWindow()), "the Student table");
        studentTableWindow()->close();

        windowSet().showAnalysis();
        talviro::AnalysisWindow *analysis = &windowSet().analysisWindow();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        keepPicture(analysis, "analysis");
        expectNoOffence(textsOf(analysis), "the analysis window");
        expectNoClipping(analysis);
        analysis->close();
    }

    // The help viewer in the language's help file: its title and controls (the topics are the file's).
    void help()
    {
        // The help files as the package installs them, in a data folder of their own.
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("talviro")));
        const QString sources = qEnvironmentVariable("TALVIRO_TEST_SOURCE_DIR") + QLatin1String("/resources/");
        for (const char *name : {"help.hlp", "help_en.hlp"})
            QVERIFY(QFile::copy(sources + QLatin1String(name), data.filePath(QLatin1String("talviro/") + QLatin1String(name))));
        // The user's data folder is pointed at a path that does not exist, so a help file
        // installed on the machine cannot be found in place of the copies. Both variables have to
        // be set before showHelp() looks for the file.
        qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("none")).toUtf8());
        qputenv("XDG_DATA_DIRS", data.path().toUtf8());
        BoxWatchdog watchdog;
        windowSet().showHelp();
        QWidget *viewer = windowSet().helpViewer().window();
        QVERIFY2(viewer && watchdog.boxes().empty(), "no help file was found");
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        keepPicture(viewer, "help");
        expectNoOffence(textsOf(viewer), "the help viewer");
        viewer->close();
    }

    void chart()
    {
        windowSet().showChart();
        QWidget *chart = windowSet().chart();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        keepPicture(chart, "chart");
        const QStringList found = offences(textsOf(chart), m_language);
        // The chart is closed before the result is checked, because a failing QVERIFY2 leaves the
        // slot and would keep the window open for the next one.
        chart->close();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void dialogsAndMessages()
    {
        QWidget *processing = ui_test::processingWindow();
        // The work's details.
        QList<Shown> texts =
            textsOfNextModal([&] { control<QAction>(processing, "workDetails")->trigger(); });
        expectNoOffence(texts, "the work's details");
        // A second dialog is made here and shown without exec(), so it can be photographed and
        // measured in line, with no handler inside a nested event loop.
        talviro::WorkDetailsDialog details(session().details(), processing);
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        keepPicture(&details, "details");
        expectNoClipping(&details);
        details.close();

        // Unsaved changes, asked about before another document is opened.
        texts = textsOfNextModal([&] { control<QAction>(processing, "N2")->trigger(); });
        expectNoOffence(texts, "the question about unsaved changes");

        // The open dialog: the filters are ours, the rest is Qt's.
        std::unique_ptr<QFileDialog> open(talviro::createOpenDialog(processing));
        open->show();
        QVERIFY(QTest::qWaitForWindowExposed(open.get()));
        keepPicture(open.get(), "open");
        expectNoOffence(textsOf(open.get()), "the open dialog");
        open->close();

        // An error in the table: the box's text is the fixed exception text, its title ours.
        session().setMeasurementCell(2, 1, "abc");
        windowSet().showMeasurements();
        texts =
            textsOfNextModal([&] { control<QPushButton>(ui_test::measurementWindow(), "BitBtn6")->click(); });
        expectNoOffence(texts, "the error box");
        // offences() skips the exception text, so the check above would pass for a box with some
        // other harmless message. This one proves that the expected error was shown.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const Shown &s) {
            return s.text.contains(QLatin1String("not a valid floating point value"));
        }));
        // Takes the "abc" out of the shared sheet again.
        loadExample(session().decimalSeparator());
    }
};

int main(int argc, char *argv[])
{
    // The platform plugin is chosen when QApplication is constructed, so both variables must be
    // set before it. A value given from outside is kept; one that is set but empty counts as not
    // set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    // Must come before the test object, whose m_language takes the current language as it is
    // constructed.
    talviro::prepareApplication(app, talviro::systemLanguage());
    TestInterfaceLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_interface_language.moc"
