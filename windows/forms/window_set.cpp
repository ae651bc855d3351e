#include "windows/forms/window_set.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/platform/decimal_separator.h"
#include "windows/widgets/design_fonts.h"

namespace talviro {

void prepareApplication(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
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
    Form1 = new talviro::MeasurementWindow;
    About = new talviro::AboutWindow;
    Form3 = new talviro::ProcessingWindow;
    Form4 = new talviro::StudentTableWindow;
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

} // namespace talviro
