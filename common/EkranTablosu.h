#pragma once
// A subsystem's table of screens, for the main window's screen table: one
// line per screen {name, own node, opener}. The subsystem's registration file
// keeps only its table and forwards its Ekranlar / EkraninDugumu / EkraniAc
// to it.
//
//   const common::EkranTablosu kEkranlar = {
//       {u"Frm_Ornek", u"X1", &common::DiyalogAc<Frm_Ornek>},
//   };

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QWidget;

namespace common {

// Opens a screen modally; `dugum` is the node whose write right guards it.
// Returns the screen's results (empty for most).
using EkranAcisi = std::function<QVariantMap(QWidget* sahip, const QString& dugum, const QVariantMap& girdiler)>;

// The opener of a plain dialog T(dugum, sahip) that takes and gives nothing.
template <class Ekran>
QVariantMap DiyalogAc(QWidget* sahip, const QString& dugum, const QVariantMap&)
{
    Ekran e(dugum, sahip);
    e.exec();
    return {};
}

// One line of a table. The opener takes (sahip, dugum, girdiler) and gives
// results, or takes (sahip, dugum) and gives nothing.
struct EkranKaydi {
    template <class Acis>
    EkranKaydi(QStringView e, QStringView d, Acis a) : ekran(e), dugum(d), ac(sar(std::move(a)))
    {
    }

    QStringView ekran;
    QStringView dugum;
    EkranAcisi ac;

private:
    template <class Acis>
    static EkranAcisi sar(Acis a)
    {
        if constexpr (std::is_invocable_r_v<QVariantMap, Acis, QWidget*, const QString&, const QVariantMap&>)
            return a;
        else
            return [a](QWidget* sahip, const QString& dugum, const QVariantMap&) {
                a(sahip, dugum);
                return QVariantMap();
            };
    }
};

class EkranTablosu {
public:
    EkranTablosu(std::initializer_list<EkranKaydi> kayitlar) : kayitlar_(kayitlar) {}

    // The names of the screens, in the table's order.
    QStringList adlar() const
    {
        QStringList a;
        for (const EkranKaydi& k : kayitlar_)
            a << k.ekran.toString();
        return a;
    }

    // The screen's own node; empty for a name the table does not hold.
    QString dugumu(const QString& ekran) const
    {
        const EkranKaydi* k = bul(ekran);
        return k ? k->dugum.toString() : QString();
    }

    // Opens the screen under `dugum` (empty: its own node); a name the table
    // does not hold opens nothing.
    QVariantMap ac(const QString& ekran, QWidget* sahip, const QString& dugum,
                   const QVariantMap& girdiler = {}) const
    {
        const EkranKaydi* k = bul(ekran);
        if (!k)
            return {};
        return k->ac(sahip, dugum.isEmpty() ? k->dugum.toString() : dugum, girdiler);
    }

private:
    const EkranKaydi* bul(const QString& ekran) const
    {
        for (const EkranKaydi& k : kayitlar_)
            if (k.ekran == ekran)
                return &k;
        return nullptr;
    }

    std::vector<EkranKaydi> kayitlar_;
};

}  // namespace common
