#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Konaklik"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("KONAKLIK (3.7.2)"));
    auto* label = new QLabel(QStringLiteral("Konaklık yönetim programı"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
