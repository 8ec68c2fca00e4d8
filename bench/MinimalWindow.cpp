// The least Qt 6 Widgets program that shows a 510 x 268 window: what the
// start-up benchmark measures Pelnora against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(510, 268);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(64, 119, 74));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return QApplication::exec();
}
