#pragma once
// A shortcut label of the main window: shows a node's caption, accepts a
// node dragged from a tree, and reports clicks and right-button presses.

#include <QLabel>

namespace app {

class ShortcutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShortcutLabel(int index, QWidget* parent = nullptr);
    static QString mimeType();   // the drag's payload: the node key

    QString tag;

signals:
    void clicked(int index);
    void rightPressed(int index, const QPoint& globalPos);
    void dropped(int index, const QString& key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int index_;
};

}  // namespace app
