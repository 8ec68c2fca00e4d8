// The least Qt 6 Widgets program that shows a 510 x 268 window: what the
// start-up benchmark measures Pelnora against. Built a second time with one
// line of text on it, to show what any text costs at start-up (fonts found,
// one loaded, a line laid out and drawn).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
#ifdef WITH_ONE_LINE_OF_TEXT
    window.setWindowTitle(QStringLiteral("Text window"));
    QLabel label(QStringLiteral("Pelnora"), &window);
    label.move(300, 100);
#else
    window.setWindowTitle(QStringLiteral("Minimal window"));
#endif
    window.setFixedSize(510, 268);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(64, 119, 74));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return QApplication::exec();
}
