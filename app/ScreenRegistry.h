#pragma once
// Screen name → opener. The dispatch table says which screen a menu node
// names; each subsystem makes its screens known here with one line in
// ScreenTable.cpp. A name nobody registered opens the placeholder window.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace app {

struct ScreenContext {
    QWidget* owner = nullptr;   // the main window (or the window that asked)
    QString screen;             // the screen's name, "Frm_Kullanici_Sifre"
    QString nodeKey;            // the node that opened it ("" without a node)
    QString caption;            // the node's caption, for the placeholder
    QString kisiTipi;           // "Veli" / "Öğrenci" for frm_OzelSms
};

using ScreenOpener = std::function<void(const ScreenContext&)>;

class ScreenRegistry {
public:
    static ScreenRegistry& instance();

    void add(const QString& screen, ScreenOpener opener);
    bool has(const QString& screen) const { return openers_.contains(screen); }
    // Every registered name, sorted.
    QStringList names() const;
    // Opens the screen modally and returns when it has closed.
    void open(const ScreenContext& context) const;
    // The same for a screen opened by name with plain values
    // (common/EkranAcici.h): while it is open, its opener reads them from
    // inputs() and puts its results into results().
    QVariantMap open(const ScreenContext& context, const QVariantMap& inputs);
    const QVariantMap& inputs() const { return inputs_; }
    QVariantMap& results() { return results_; }

    // A modal dialog of type D, owned by the context's owner.
    template <class D>
    static ScreenOpener modal()
    {
        return [](const ScreenContext& c) {
            D d(c.owner);
            d.exec();
        };
    }

private:
    QHash<QString, ScreenOpener> openers_;
    QVariantMap inputs_, results_;
};

// Makes every built screen known (ScreenTable.cpp) and installs the opener
// by name of common/EkranAcici.h over this registry.
void registerScreens(ScreenRegistry& registry);

}  // namespace app
