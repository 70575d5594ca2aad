#pragma once
// The small window a menu node opens while its screen is not built yet.

#include <QDialog>

namespace app {

class PlaceholderScreen : public QDialog {
    Q_OBJECT
public:
    explicit PlaceholderScreen(const QString& caption, QWidget* parent = nullptr);
    static QString message();   // "Bu ekran henüz hazır değil."
};

}  // namespace app
