#include "windows/window_set.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/decimal_separator.h"
#include "windows/design_fonts.h"

namespace windows {

void prepareApplication(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    installFontSubstitutions();
    // Every control without a font of its own, Qt's dialogs and message boxes included, uses the
    // design's 8-point sans face; it is also the one font loaded before the first window is built.
    QApplication::setFont(sansFont(kHeight8pt));
    watchDecimalSeparator(&application);
    // Only the main window ends the program, never the last visible window.
    application.setQuitOnLastWindowClosed(false);
}

void createWindowSet()
{
    Form1 = new TForm1;
    About = new TAbout;
    Form3 = new TForm3;
    Form4 = new TForm4;
}

void destroyWindowSet()
{
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete About;
    About = nullptr;
    delete Form1;
    Form1 = nullptr;
}

} // namespace windows
