#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kayitgecir"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kayitgecir Aktarım Programı (Ver. 2.0.0)"));
    auto* label = new QLabel(QStringLiteral("e-Okul aktarım programı"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
