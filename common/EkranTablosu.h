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

#include <initializer_list>
#include <vector>

class QWidget;

namespace common {

// Opens a screen modally; `dugum` is the node whose write right guards it.
// Returns the screen's results (empty for most).
using EkranAcisi = QVariantMap (*)(QWidget* sahip, const QString& dugum, const QVariantMap& girdiler);

// The opener of a plain dialog T(dugum, sahip) that takes and gives nothing.
template <class Ekran>
QVariantMap DiyalogAc(QWidget* sahip, const QString& dugum, const QVariantMap&)
{
    Ekran e(dugum, sahip);
    e.exec();
    return {};
}

struct EkranKaydi {
    QStringView ekran;
    QStringView dugum;
    EkranAcisi ac;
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
