// The yardstick of the start-up benchmark: the least a Qt Widgets program with a sheet can do,
// one window holding a 21 x 11 table.
#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QTableWidget(21, 11, &window));
    window.resize(784, 586);
    window.show();
    return application.exec();
}
