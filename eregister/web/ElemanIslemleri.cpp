/*
 * Reads and drives the elements of a web page through one helper script whose functions are called
 * by name with JSON arguments. Most methods are thin wrappers: cagir runs the script function and
 * the wrapper converts the result, so an invalid result turns into an empty text, 0, false or an
 * empty list. ElemanIslem and PostBack also wait for the page, while the reads add no page wait of
 * their own. Function names, argument order and mode numbers must agree between the script and the
 * C++ side, because the compiler cannot check them.
 */
#include "eregister/web/ElemanIslemleri.h"

#include "eregister/web/BetikMetni.h"
#include "eregister/web/Tarayici.h"

namespace eregister {

namespace {

// The helper script. Every lookup walks the live document again (nothing is
// cached between calls); comparisons are exact.
const QString kYardimci = QStringLiteral(R"JS(
(function () {
  if (window.__konaklik) return;
  const hepsi = (etiket) => Array.prototype.slice.call(document.getElementsByTagName(etiket));
  const adiOlan = (etiket, ad) => hepsi(etiket).filter((e) => e.id === ad || e.getAttribute('name') === ad);
  const bul = (ad) => document.getElementById(ad) || document.getElementsByName(ad)[0] || null;
  const metin = (e) => (e.innerText === undefined ? e.textContent : e.innerText) || '';
  const kirp = (s) => s.replace(/^ +| +$/g, '');
  const deger = (e) => (e.value === undefined || e.value === null ? '' : String(e.value));
  const tablo = (id) => hepsi('table').find((t) => t.id === id) || null;
  const k = {
    islem(ad, yazi, kip) {
      let e;
      switch (kip) {
        case 1: case 2:
          e = document.getElementById(ad);
          if (e) e.value = yazi;
          return !!e;
        case 3: case 8:
          e = document.getElementById(ad);
          if (e) e.click();
          return !!e;
        case 4: {
          const t = hepsi('*');
          for (let i = t.length - 1; i >= 0; i--)
            if (t[i].id === ad) { t[i].checked = yazi === '1'; return true; }
          return false;
        }
        case 5: {
          const listeler = adiOlan('select', ad);
          for (const s of listeler) {
            for (const o of s.options)
              if (o.value === yazi || o.text === yazi) { o.selected = true; break; }
          }
          return listeler.length > 0;
        }
        case 6:
          e = adiOlan('textarea', ad)[0];
          if (e) e.value = yazi;
          return !!e;
        case 7:
          e = adiOlan('form', ad)[0];
          if (e) HTMLFormElement.prototype.submit.call(e);
          return !!e;
        case 10:
          e = hepsi('input').find((i) => i.value === yazi);
          if (e) e.click();
          return !!e;
        default:
          return false;
      }
    },
    isaretli(id) {
      const e = document.getElementById(id);
      return !!(e && e.checked === true);
    },
    secenekler(ad, degerler) {
      const sonuc = [];
      for (const s of adiOlan('select', ad))
        for (const o of s.options) sonuc.push(degerler ? o.value : o.text);
      return sonuc;
    },
    seciliMetin(ad) {
      for (const s of adiOlan('select', ad))
        for (const o of s.options) if (o.selected) return o.text;
      return '';
    },
    deger(ad, kip) {
      let e;
      switch (kip) {
        case 1: case 2:
          e = bul(ad);
          return e ? deger(e) : '';
        case 4:
          e = bul(ad);
          return e ? (e.checked === true ? 'True' : 'False') : '';
        case 9:
          e = bul(ad);
          return e ? metin(e) : '';
        case 5: {
          let v = '';
          for (const s of adiOlan('select', ad)) {
            const o = Array.prototype.find.call(s.options, (x) => x.selected);
            if (o) v = o.value;
          }
          return v;
        }
        case 6:
          e = adiOlan('textarea', ad)[0];
          return e ? deger(e) : '';
        default:
          return '';
      }
    },
    girisDegeri(ad, sadeceIsaretli) {
      if (sadeceIsaretli) {
        const e = hepsi('input').find((i) => (i.getAttribute('name') === ad || i.id === ad) && i.checked === true);
        return e ? deger(e) : '';
      }
      const e = hepsi('*').find((i) => i.id === ad || i.getAttribute('name') === ad);
      return e ? deger(e) : '';
    },
    baslikla(baslik, yazi, kip) {
      if (kip <= 0 || kip >= 4) return false;
      const t = hepsi('*');
      for (let i = t.length - 1; i >= 0; i--) {
        if (t[i].title !== baslik) continue;
        if (kip === 3) t[i].click(); else t[i].value = yazi;
        return true;
      }
      return false;
    },
    hucre(id, satir, hucre) {
      const t = tablo(id);
      const r = t && t.rows[satir];
      const c = r && r.cells[hucre];
      return c ? kirp(metin(c)) : '';
    },
    satirSayisi(id) {
      const t = tablo(id);
      return t ? t.rows.length : 0;
    },
    tabloVar(id) {
      return !!tablo(id);
    },
    sutun(id, hucre) {
      const t = tablo(id);
      if (!t) return null;
      const n = t.rows.length;
      const sonuc = new Array(n + 1).fill('');
      for (let r = 1; r < n; r++) {
        const c = t.rows[r].cells[hucre];
        sonuc[r] = c ? metin(c) : '';
      }
      return sonuc;
    },
    satirlar(id, kolonlar) {
      const t = tablo(id);
      if (!t) return null;
      const sonuc = [];
      for (let r = 1; r < t.rows.length; r++) {
        const hucreler = t.rows[r].cells;
        sonuc.push(kolonlar.map((c) => (hucreler[c] ? metin(hucreler[c]) : '')));
      }
      return sonuc;
    },
    altSatirlar(id, altId) {
      const t = tablo(id);
      if (!t) return null;
      const e = Array.prototype.find.call(t.getElementsByTagName('*'), (x) => x.id === altId);
      if (!e) return null;
      const satirlar = e.rows ? Array.prototype.slice.call(e.rows) : [];
      return satirlar.map((r) => Array.prototype.map.call(r.cells, (c) => metin(c)));
    },
  };
  Object.defineProperty(window, '__konaklik', { value: k });
})();
)JS");

// Modes whose action may make the page navigate.
bool gezinebilir(int kip)
{
    // These must match the cases of the script's islem that click or submit (3, 7, 8 and 10). A
    // clicking mode missing here would get only the plain wait of SayfaBekle.
    return kip == mod::Tikla || kip == mod::Tikla2 || kip == mod::FormGonder || kip == mod::DegerliGirisiTikla;
}

}  // namespace

ElemanIslemleri::ElemanIslemleri(Tarayici& tarayici) : tarayici_(tarayici)
{
    // The script returns at once where window.__konaklik already exists, so running it again in
    // the same document, as cagir may do, changes nothing.
    tarayici_.yardimciBetikEkle(QStringLiteral("konaklik-eleman"), kYardimci);
}

const QString& ElemanIslemleri::YardimciBetik()
{
    return kYardimci;
}

QVariant ElemanIslemleri::cagir(const char* islev, const QVariantList& argumanlar)
{
    // A document made before the script was installed (the first blank page)
    // gets it on the first call.
    const QString cagri = QStringLiteral("window.__konaklik ? [true, ") +
                          BetikCagrisi(QStringLiteral("window.__konaklik"), islev, argumanlar) +
                          QStringLiteral("] : [false]");
    // The reply is [true, result] or [false]. The flag tells a missing helper apart from a
    // function that returned null, and the test and the call travel in one script.
    QVariantList sonuc = tarayici_.betik(cagri).toList();
    if (!sonuc.value(0).toBool()) {
        tarayici_.betik(kYardimci);
        sonuc = tarayici_.betik(cagri).toList();
    }
    // value() gives an invalid QVariant for a position the list lacks, so a helper still absent
    // after the one retry ends as an empty result in the wrappers.
    return sonuc.value(1);
}

// The mode decides which argument counts. Mode 10 finds its input by metin and ignores ad; mode 4
// ticks for "1" and unticks for other texts; mode 5 selects the option whose value or text equals
// metin. The script's answer whether it found the element is dropped: the return value speaks only
// of the wait.
bool ElemanIslemleri::ElemanIslem(const QString& ad, const QString& metin, int kip)
{
    bool tamam;
    if (gezinebilir(kip))
        tamam = tarayici_.eylemVeBekle([&] { cagir("islem", {ad, metin, kip}); });
    else {
        // Setting value, checked or selected from script fires no change event, so these modes do
        // not trigger the page's change handlers.
        cagir("islem", {ad, metin, kip});
        tamam = tarayici_.SayfaBekle();
    }
    tarayici_.ConnOk = false;
    return tamam;
}

bool ElemanIslemleri::IsaretliMi(const QString& id, int kip)
{
    // Another mode than 4 gives false without asking the page.
    return kip == mod::Isaret && cagir("isaretli", {id}).toBool();
}

QString ElemanIslemleri::SecenekMetinleri(const QString& liste)
{
    // The flag chooses o.text (false) or o.value (true). Both walk the same lists in the same
    // order, so on an unchanged page the n-th text belongs to the n-th value.
    return cagir("secenekler", {liste, false}).toStringList().join(QChar(6));
}

QString ElemanIslemleri::SecenekDegerleri(const QString& liste)
{
    return cagir("secenekler", {liste, true}).toStringList().join(QChar(6));
}

QString ElemanIslemleri::SeciliSecenekMetni(const QString& liste)
{
    return cagir("seciliMetin", {liste}).toString();
}

QString ElemanIslemleri::TabloHucresi(const QString& tablo, int satir, int hucre)
{
    // Both positions count from 0, and one outside the table gives "". Only space characters are
    // trimmed; a line break or a non-breaking space at the ends stays.
    return cagir("hucre", {tablo, satir, hucre}).toString();
}

int ElemanIslemleri::TabloSatirSayisi(const QString& tablo)
{
    return cagir("satirSayisi", {tablo}).toInt();
}

bool ElemanIslemleri::TabloBul(const QString& tablo)
{
    return cagir("tabloVar", {tablo}).toBool();
}

QStringList ElemanIslemleri::TabloSutunu(const QString& tablo, int hucre)
{
    // A table of 3 rows gives 4 entries: 1 and 2 hold the cells, 0 and 3 are empty. The index
    // therefore equals the table's row number.
    return cagir("sutun", {tablo, hucre}).toStringList();
}

void ElemanIslemleri::TabloSatirlari(const QString& tablo, const QString& kolonListesi, QList<TabloSatiri>& kayitlar)
{
    QVariantList kolonlar;
    for (int k : KolonListesi(kolonListesi)) kolonlar << k;
    // The column list goes in as one nested array, such as ["id",[1,4]], because the script maps
    // over it. Each row returns its texts in that order, with "" for a cell it lacks, so later
    // fields do not shift. A missing table leaves kayitlar unchanged.
    const QVariant satirlar = cagir("satirlar", {tablo, QVariant(kolonlar)});
    for (const QVariant& satir : satirlar.toList()) kayitlar << TabloSatiriKur(satir.toStringList());
}

std::optional<QList<QStringList>> ElemanIslemleri::AltElemanSatirlari(const QString& tablo, const QString& altId)
{
    const QVariant satirlar = cagir("altSatirlar", {tablo, altId});
    // The script returns null when the table or the inner element is missing, but an empty array
    // for an element without rows. Callers can thus tell "not there" from "no rows".
    if (!satirlar.isValid() || satirlar.isNull()) return std::nullopt;
    QList<QStringList> sonuc;
    for (const QVariant& satir : satirlar.toList()) sonuc << satir.toStringList();
    return sonuc;
}

QString ElemanIslemleri::ElemanDegeri(const QString& ad, int kip)
{
    // For mode 5 a list without a selected option does not overwrite the value found in an earlier
    // list. Modes without a read case, such as 3 or 7, give "".
    return cagir("deger", {ad, kip}).toString();
}

QString ElemanIslemleri::GirisDegeri(const QString& ad, bool sadeceIsaretli)
{
    // With sadeceIsaretli only ticked inputs count, which picks the chosen one of a radio group
    // sharing a name. Otherwise the first element of any tag with that id or name is taken.
    return cagir("girisDegeri", {ad, sadeceIsaretli}).toString();
}

void ElemanIslemleri::BaslikIleIslem(const QString& baslik, const QString& metin, int kip)
{
    // Modes outside 1 to 3 do nothing. When several elements share the title, only the last one in
    // the document is used.
    cagir("baslikla", {baslik, metin, kip});
}

bool ElemanIslemleri::PostBack(const QString& hedef, const QString& arguman)
{
    // The typeof test makes a page without __doPostBack yield false instead of throwing, and the
    // trailing "true" gives the expression a plain value whatever the function returns.
    const QString kod = QStringLiteral("typeof __doPostBack === 'function' && (__doPostBack.apply(null, ") +
                        BetikArgumanlari({hedef, arguman}) + QStringLiteral("), true)");
    // Passing true to betik runs this in the page's own world. The script's value is not looked
    // at; the result is that of the wait.
    return tarayici_.eylemVeBekle([&] { tarayici_.betik(kod, true); });
}

}  // namespace eregister
