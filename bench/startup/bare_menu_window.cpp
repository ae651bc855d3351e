// The second yardstick of the start-up benchmark: the bare window with a menu bar, as every window of
// the program has one. A main window whose menu bar holds two menus ("Файл" with four items,
// "Справка" with two) above the same 21 x 11 table as bare_window.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window with a menu bar"));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Открыть..."));
    file->addAction(QStringLiteral("Сохранить..."));
    file->addAction(QStringLiteral("Печатать..."));
    file->addAction(QStringLiteral("Выход"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Вызов справки"));
    help->addAction(QStringLiteral("О программе"));

    auto *client = new QWidget(&window);
    auto *layout = new QVBoxLayout(client);
    layout->addWidget(new QTableWidget(21, 11, client));
    window.setCentralWidget(client);
    window.resize(784, 586);
    window.show();
    return application.exec();
}
