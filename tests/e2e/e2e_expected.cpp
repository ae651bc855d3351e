// Draws what the result group of the processing window must look like for given label texts, on the
// display the end-to-end test runs on, so that the running program's screen can be compared with it.
//   e2e_expected OUT.png DRY_MEAN DRY_ERROR WET_MEAN WET_ERROR
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "windows/forms/processing_window.h"
#include "windows/forms/window_set.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 6)
        return 2;
    talviro::prepareApplication(app);
    talviro::WindowSet windows;
    const talviro::ProcessingWindow &window = windows.processingWindow();
    const QStringList texts = {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5])};
    QLabel *labels[4] = {window.findChild<QLabel *>(QStringLiteral("Label10")),
                         window.findChild<QLabel *>(QStringLiteral("Label11")),
                         window.findChild<QLabel *>(QStringLiteral("Label13")),
                         window.findChild<QLabel *>(QStringLiteral("Label14"))};
    for (int i = 0; i < 4; ++i) {
        labels[i]->setText(texts[i]);
        labels[i]->adjustSize();
    }
    const bool saved = window.findChild<QGroupBox *>(QStringLiteral("GroupBox2"))
                           ->grab()
                           .save(QString::fromLocal8Bit(argv[1]));
    return saved ? 0 : 1;
}
