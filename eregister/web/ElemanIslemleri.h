#pragma once
// The operations on the elements of the page the browser shows: find, fill,
// click and read, by element id or name, with the exact comparisons and the
// document order of the pages the tool drives.
//
// They run as one helper script in the tool's isolated world (the page's own
// scripts can neither see nor change it); every value handed to it goes as a
// JSON literal, never spliced into the script text. Only a postback runs in
// the page's own world, where its __doPostBack lives.
//
// An element the page lacks gives "" (or false, 0, an empty list): never the
// text "False".

#include "eregister/web/TabloSatiri.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace eregister {

class Tarayici;

// Mode numbers of ElemanIslem, ElemanDegeri and IsaretliMi.
namespace mod {
constexpr int Deger = 1;
constexpr int Deger2 = 2;
constexpr int Tikla = 3;
constexpr int Isaret = 4;
constexpr int Liste = 5;
constexpr int CokSatir = 6;
constexpr int FormGonder = 7;
constexpr int Tikla2 = 8;
constexpr int IcMetin = 9;
constexpr int DegerliGirisiTikla = 10;
}  // namespace mod

class ElemanIslemleri {
public:
    // Also installs the helper script for every document the browser opens.
    explicit ElemanIslemleri(Tarayici& tarayici);

    // The helper script (installs `window.__konaklik` in the world it runs in).
    static const QString& YardimciBetik();

    // Acts on the page (modes 1-8 and 10) and waits: after a click or a
    // submit for the navigation it starts, else until the browser is idle.
    // True when the wait ended with the page there (false: time limit or
    // cancel). ConnOk is false afterwards.
    bool ElemanIslem(const QString& ad, const QString& metin, int kip);
    // True for mode 4 when the element with that id is ticked.
    bool IsaretliMi(const QString& id, int kip = mod::Isaret);
    // The options' texts (values) of every list with that id or name, joined by chr 6.
    QString SecenekMetinleri(const QString& liste);
    QString SecenekDegerleri(const QString& liste);
    // The text of the first selected option of the first such list that has one.
    QString SeciliSecenekMetni(const QString& liste);
    // The cell's inner text without leading and trailing blanks; "" when absent.
    QString TabloHucresi(const QString& tablo, int satir, int hucre);
    // Rows of the first table with that id, header included; 0 when none.
    int TabloSatirSayisi(const QString& tablo);
    bool TabloBul(const QString& tablo);
    // Positions 0..n for a table of n rows; 1..n-1 hold cell `hucre` of each data
    // row (inner text as it stands); empty when there is no table.
    QStringList TabloSutunu(const QString& tablo, int hucre);
    // Appends one record per data row, fields from the cells the column list names.
    void TabloSatirlari(const QString& tablo, const QString& kolonListesi, QList<TabloSatiri>& kayitlar);
    // The rows (cell inner texts) of the first element with id `altId` inside
    // the table `tablo`; nullopt when either is missing.
    std::optional<QList<QStringList>> AltElemanSatirlari(const QString& tablo, const QString& altId);
    // Modes 1/2 value, 4 "True"/"False", 5 the selected value (the last matching
    // list's), 6 the multi-line box's value, 9 the inner text; "" when absent.
    QString ElemanDegeri(const QString& ad, int kip);
    QString GirisDegeri(const QString& ad, bool sadeceIsaretli);
    // Modes 1 and 2 set the value, 3 clicks, the element whose title is that
    // text, searched from the last; no wait (callers that expect a page wait).
    void BaslikIleIslem(const QString& baslik, const QString& metin, int kip);
    // The page's own __doPostBack(hedef, arguman), then the wait of a click.
    bool PostBack(const QString& hedef, const QString& arguman);

    // Calls a function of the helper script with the arguments as JSON.
    QVariant cagir(const char* islev, const QVariantList& argumanlar);

private:
    Tarayici& tarayici_;
};

}  // namespace eregister
