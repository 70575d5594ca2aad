#include "students/OgrenciServisi.h"

#include "core/MetinIslemleri.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"
#include "platform/sys/SysError.h"
#include "students/ArsivTasima.h"
#include "students/BosYerler.h"
#include "students/FotografIslemleri.h"
#include "students/KolonTablosu.h"
#include "students/NumaraKurali.h"
#include "students/OgrenciFotografi.h"

#include <QFileInfo>
#include <limits>
#include <memory>
#include <optional>

namespace students {

namespace {

const QString kNoKutusu = QStringLiteral("txtKonaklik_No");
const QString kOkulNoKutusu = QStringLiteral("txtOkul_No");

// The archive mode's flag as the file helpers take it: "A" or "".
QString ArsivBayragi()
{
    return core::oturum().ArsivTuru == QStringLiteral("A") ? QStringLiteral("A") : QString();
}

QString DosyaAdi(const db::Database& v)
{
    return QFileInfo(v.path()).fileName();
}

bool SatirVarmi(db::Database& v, const QString& tablo, const QString& anahtar, qint64 no)
{
    return v.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=?").arg(tablo, anahtar), {no}).asInt() != 0;
}

// A boarding or school number box: digits only, and it must fit the Long
// columns that hold it.
bool NumaraOku(const QString& metin, qint64& sayi)
{
    bool gecerli = false;
    sayi = core::SayiOku(metin, &gecerli);
    return gecerli && sayi <= std::numeric_limits<qint32>::max();
}

// The row of one table as the save will write it.
struct SatirYazimi {
    const KolonTablosu* tablo = nullptr;
    bool yeni = false;
    QStringList sutunlar;
    db::Params degerler;
    std::vector<const KolonTanimi*> tanimlar;   // of each of `sutunlar`
};

// Whether two states of a control show the same: AyniDeger, with a date
// box holding only its mask taken as the empty box it is.
bool AyniGorunenKontrol(const KontrolDegeri& a, const KontrolDegeri& b)
{
    if (AyniDeger(a, b)) return true;
    static const QString kMaske = QStringLiteral("__.__.____");
    const bool aMaske = a.metin == kMaske, bMaske = b.metin == kMaske;
    if (aMaske == bMaske) return false;
    KontrolDegeri x = a, y = b;
    if (aMaske) x.metin.clear();
    if (bMaske) y.metin.clear();
    return AyniDeger(x, y);
}

// Whether the controls of a column still show what the form showed for the
// loaded row: as the last show (or save) left them (OgrenciKaydi::gosterilen).
// Such a column is the clerk's "left as loaded", whatever its `yaz` would
// make of it (0 for an empty number box, the clearing's item for a gender or
// a list code the form cannot show, a text trimmed or cut): it is not handed
// to the save and its stored value stays, Null included. The plan's compare
// then passes over a changed column whose value is the loaded one as a box
// shows it (a value typed again).
bool KontrollerYukluGibi(const QMap<QString, KontrolDegeri>* gosterilen, const OgrenciKaydi& kayit,
                         const KolonTanimi& k)
{
    if (!gosterilen) return false;
    static const KontrolDegeri bos;
    // Looked up in place: a column of the form has up to a few controls and
    // the form some hundred columns, every one looked at on each save.
    const auto deger = [](const QMap<QString, KontrolDegeri>& m, const QString& ad) -> const KontrolDegeri& {
        const auto i = m.constFind(ad);
        return i == m.constEnd() ? bos : *i;
    };
    for (const QString& ad : k.kontroller)
        if (!AyniGorunenKontrol(deger(*gosterilen, ad), deger(kayit.kontroller, ad)))
            return false;
    return true;
}

// Converts the columns of one table; an error message refuses the save. On
// an edited row only the columns the clerk changed are converted (a stored
// value its parser would not take refuses the save only when changed).
QString Hazirla(const OgrenciKaydi& kayit, const KolonTablosu& t, db::Database& v, bool yeni,
                const QMap<QString, KontrolDegeri>* gosterilen, SatirYazimi& s)
{
    s.tablo = &t;
    s.yeni = yeni;
    KolonBaglami baglam{v, yeni, ArsivBayragi()};
    for (const KolonTanimi& k : t.kolonlar) {
        // The key is the frame's: set on a new row, never changed on an edited one.
        if (!k.yaz || k.sutun.compare(t.anahtar, Qt::CaseInsensitive) == 0) continue;
        if (!yeni && KontrollerYukluGibi(gosterilen, kayit, k)) continue;
        const KolonYazimi y = k.yaz(kayit, baglam);
        if (y.tur == KolonYazimi::Hata) return y.mesaj;
        if (y.tur != KolonYazimi::Yaz) continue;
        s.sutunlar << k.sutun;
        s.degerler.push_back(y.deger);
        s.tanimlar.push_back(&k);
    }
    return {};
}

// A stored value as the form shows it: the column's show run on a copy of
// the record whose controls of the column are emptied first.
QString FormdakiGorunum(const OgrenciKaydi& kayit, const KolonTanimi& k, KolonBaglami& baglam, const db::Value& d)
{
    OgrenciKaydi kopya;
    for (const QString& ad : k.kontroller) {
        KontrolDegeri c = kayit.kontrol(ad);
        c.metin.clear();
        c.konum = -1;
        c.isaret = false;
        kopya[ad] = c;
    }
    if (k.goster) k.goster(d, kopya, baglam);
    QStringList parcalar;
    for (const QString& ad : k.kontroller) {
        const KontrolDegeri& c = kopya.kontroller[ad];
        if (!c.metin.trimmed().isEmpty())
            parcalar << c.metin.trimmed();
        else if (c.isaret)
            parcalar << (k.kontroller.size() > 1 ? kayit.alanAdlari.value(ad, ad) : QStringLiteral("işaretli"));
        else if (k.kontroller.size() == 1 && c.ogeler.isEmpty() && d.asString() == u"0")
            parcalar << QStringLiteral("işaretsiz");
    }
    return parcalar.join(QStringLiteral(", "));
}

// The fields of one row the save is about to write, named as on the form.
QList<core::YazilacakAlan> Alanlar(const OgrenciKaydi& kayit, const SatirYazimi& s)
{
    QList<core::YazilacakAlan> alanlar;
    alanlar.reserve(s.sutunlar.size());
    for (int i = 0; i < s.sutunlar.size(); ++i) {
        const KolonTanimi* k = s.tanimlar[size_t(i)];
        const QString ad = !k->kontroller.isEmpty() ? kayit.alanAdlari.value(k->kontroller.first()) : QString();
        alanlar.append({s.sutunlar.at(i), s.degerler.at(i), ad});
    }
    return alanlar;
}

// The loaded row of one table after a save: the row as the plan remembers
// it once written, so that what changed is decided by the plan alone; the
// row as loaded when the plan has none. After "Hayır" (`hayir`) a field the
// save handed over whose stored value is not the clerk's keeps its loaded
// value: the controls still show the clerk's until the student is shown
// again, and a later save must still tell the clerk's change from the other
// copy's.
QHash<QString, db::Value> YazilanlarlaYuklenen(const QHash<QString, db::Value>& onceki, bool duzenleme,
                                              const core::YuklenenDegerler& yuklenen, qint64 no,
                                              const QList<core::YazilacakAlan>& alanlar, bool hayir)
{
    const QHash<QString, db::Value>* okunan = yuklenen.degerler({no});
    if (!okunan) return duzenleme ? onceki : QHash<QString, db::Value>();
    QHash<QString, db::Value> y = *okunan;
    if (!duzenleme || !hayir) return y;
    for (const core::YazilacakAlan& a : alanlar) {
        const QString kucuk = core::KucukAd(a.sutun);
        const auto o = onceki.constFind(kucuk);
        if (o != onceki.constEnd() && !core::AyniGorunen(y.value(kucuk), a.deger)) y.insert(kucuk, *o);
    }
    return y;
}

// A refusal of the save's own, before its plan: nothing written. `tur` says
// what it came to (an entry check, a number already stored, the shown
// student gone); `kutu` the box an entry check refused.
OgrenciKayitSonucu Ret(const QString& mesaj, core::KayitTuru tur = core::KayitTuru::Reddedildi,
                       const QString& kutu = QString())
{
    return {core::KayitBildirimi::Kaydedilmedi(mesaj, sys::vbExclamation, {}, tur), kutu};
}

// The same refusals for a number already stored: the caret goes to the
// number box, as after the plan's own Eklenmis.
OgrenciKayitSonucu NumaraAlinmis(const QString& mesaj)
{
    return Ret(mesaj, core::KayitTuru::Eklenmis);
}

QString KonaklikVarMesaji()
{
    return ArsivBayragi().isEmpty() ? NormalArsivdeNumaraVarMesaji() : ArsivdeNumaraVarMesaji();
}

// Where else the number is already taken: the year file and the archive of
// the same school year, whichever mode the save runs in (the other file
// through `kural`). For the student the form shows (`kendi`) only the other
// file counts: his own row is here. `digerde` tells that the other file
// holds the number.
QString NumaraBaskaOgrencide(db::Database& acik, NumaraKurali& kural, qint64 no, bool kendi, bool* digerde = nullptr)
{
    const QString burada =
        !kendi && SatirVarmi(acik, QStringLiteral("OgrenciKonaklik"), QStringLiteral("A_Ogr_Konaklik_No"), no)
            ? KonaklikVarMesaji()
            : QString();
    const QString diger = kural.digerDosyada(no);
    if (!diger.isEmpty() && digerde) *digerde = true;
    // Said in the order of the files: the year file's first.
    if (ArsivBayragi().isEmpty()) return !burada.isEmpty() ? burada : diger;
    return !diger.isEmpty() ? diger : burada;
}

// A remark about the photo, written after the rows were stored: said
// after what the save tells already, as a warning.
void FotografBildir(core::KayitBildirimi& b, const QString& metin)
{
    b.metin = b.metin.isEmpty() ? metin : b.metin + u'\n' + metin;
    b.stil = sys::vbOKOnly | sys::vbExclamation;
}

QString HataMetni(const QString& nedir, const QString& dosya, const QString& aciklama)
{
    QString m = nedir;
    if (!dosya.isEmpty()) m += QStringLiteral(" (%1)").arg(dosya);
    if (!aciklama.isEmpty()) m += QStringLiteral(":\n") + aciklama;
    return m;
}

// Column name → stored value of the one row a query returns, and the row's
// identity (0 with no row); empty when none.
Satir SatirOku(db::Database& v, const QString& tablo, const QString& anahtar, qint64 no, qint64& kimlik)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2=?").arg(tablo, anahtar), {no});
    kimlik = 0;
    if (rs.eof()) return {};
    kimlik = rs.fields(0).asInt();
    return Satir(core::KucukAdlaSatir(rs, 1));
}

void Goster(const KolonTablosu& t, const Satir& satir, OgrenciKaydi& kayit, KolonBaglami& baglam)
{
    for (const QString& adim : t.gosterim) {
        if (const auto a = t.adimlar.constFind(adim); a != t.adimlar.constEnd()) {
            if (*a) (*a)(satir, kayit, baglam);
            continue;
        }
        const KolonTanimi* k = t.kolon(adim);
        if (k && k->goster) k->goster(satir[k->sutun], kayit, baglam);
    }
}

// Runs one show, turning a failure into the record's blocked state.
template <class F>
bool GosterimCalistir(OgrenciKaydi& kayit, QString* hata, F&& calis)
{
    QString dosya;
    try {
        db::Database v = core::YilVeritabaniAc(ArsivBayragi());
        dosya = DosyaAdi(v);
        return calis(v);
    } catch (const std::exception& e) {
        kayit.gosterimHatali = true;
        // The layer's own words for a database or file failure, none for the rest.
        const bool bilinen = dynamic_cast<const db::Error*>(&e) || dynamic_cast<const sys::SysError*>(&e);
        const QString aciklama = bilinen ? core::HataBilgisiOku(std::current_exception()).aciklama : QString();
        if (hata) *hata = HataMetni(QStringLiteral("Öğrenci bilgileri okunurken hata oluştu"), dosya, aciklama);
    }
    return false;
}

}  // namespace

QString BaskaOgrenciKayitliMesaji()
{
    return QStringLiteral("Bu numarada şimdi başka bir öğrenci kayıtlı; onun bilgileri değiştirilmedi.");
}

QString NumaraKullaniliyorMesaji()
{
    return QStringLiteral("Çalışılan yıl içinde kullanmak istediğiniz konaklik numarası bulunmaktadır. Bu konaklik "
                          "numarasını  kullanamazsınız. Lütfen kullanmak istediğiniz konaklik numarasını Öğrenci "
                          "Aramadan kontrol ediniz.");
}

void DevamsizlikSatiriEkle(db::Database& v, qint64 konaklikNo)
{
    if (SatirVarmi(v, QStringLiteral("OgrenciDevamsizlik"), QStringLiteral("D_Ogr_Konaklik_No"), konaklikNo)) return;
    const QString bos(372, u' ');
    v.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)"),
              {konaklikNo, bos, bos}, db::FailOnError);
}

namespace {

// The two numbers as typed: whole, and neither 0. A refusal names its box.
std::optional<OgrenciKayitSonucu> NumaralariOku(const OgrenciKaydi& kayit, qint64& no, qint64& okulNo)
{
    if (kayit.gosterimHatali)
        return Ret(QStringLiteral("Öğrencinin bilgileri okunurken hata oluştuğundan kayıt yapılamaz. "
                                  "Öğrenciyi yeniden gösterip tekrar deneyiniz."));
    if (!NumaraOku(kayit.metin(kNoKutusu), no))
        return Ret(QStringLiteral("Konaklik Numarasına Tamsayı Bir Değer Giriniz ..."), core::KayitTuru::Reddedildi,
                   kNoKutusu);
    if (!NumaraOku(kayit.metin(kOkulNoKutusu), okulNo))
        return Ret(QStringLiteral("Okul Numarasına Tamsayı Bir Değer Giriniz ..."), core::KayitTuru::Reddedildi,
                   kOkulNoKutusu);
    if (no == 0 || okulNo == 0)
        return Ret(QStringLiteral("Öğrencinin konaklik ve okul numaralarını eksiksiz giriniz."),
                   core::KayitTuru::Reddedildi, no == 0 ? kNoKutusu : kOkulNoKutusu);
    return std::nullopt;
}

// What the save of one number does with each of the two rows: edits the
// row the form shows (or the session's picked student as stored), else adds
// a new student's.
struct OgrenciSatirlari {
    const KolonTablosu& konaklik = KonaklikKolonlari();
    const KolonTablosu& genel = GenelKolonlari();
    const QMap<QString, KontrolDegeri>* gosterilen = nullptr;
    bool konaklikYuklu = false;
    bool secilen = false;
    bool konaklikDuzenle = false;
    bool genelDuzenle = false;

    OgrenciSatirlari(const OgrenciKaydi& kayit, db::Database& v, qint64 no)
    {
        gosterilen = (kayit.gosterilen && kayit.gosterilenNo == no) ? &*kayit.gosterilen : nullptr;
        secilen = no == core::oturum().SecilenKonaklikNo;
        konaklikYuklu = !yuklenen(kayit, konaklik).isEmpty();
        konaklikDuzenle = konaklikYuklu || (secilen && SatirVarmi(v, konaklik.tablo, konaklik.anahtar, no));
        genelDuzenle = !yuklenen(kayit, genel).isEmpty() || (secilen && SatirVarmi(v, genel.tablo, genel.anahtar, no));
    }
    QHash<QString, db::Value> yuklenen(const OgrenciKaydi& kayit, const KolonTablosu& t) const
    {
        return gosterilen ? kayit.yuklenenSatirlar.value(t.tablo) : QHash<QString, db::Value>();
    }
    // The identity of each row: a student deleted and registered again
    // under the number is another one, never written over.
    qint64 kimlik(const OgrenciKaydi& kayit, const KolonTablosu& t) const
    {
        return gosterilen ? kayit.yuklenenKimlikler.value(t.tablo) : 0;
    }
};

// The number's checks before anything is asked: taken in the other file,
// or by a row of the other table of this one. Each is checked again inside
// the write.
std::optional<OgrenciKayitSonucu> NumarayiDenetle(db::Database& v, NumaraKurali& kural, qint64 no,
                                                  const OgrenciSatirlari& s, const QString& ad)
{
    const KolonTablosu& konaklik = s.konaklik;
    // Taken in the other file: for the shown student, another copy moved
    // him there meanwhile (his row here is then gone).
    if (const QString m = NumaraBaskaOgrencide(v, kural, no, s.konaklikYuklu || s.secilen); !m.isEmpty()) {
        if (s.konaklikYuklu && !SatirVarmi(v, konaklik.tablo, konaklik.anahtar, no))
            return Ret(core::GitmisKayitMesaji(ad, ArsivBayragi().isEmpty()), core::KayitTuru::Gitmis);
        return NumaraAlinmis(m);
    }
    // A general row is made only under a number no boarding row holds: a
    // boarding row without its general row is never completed as a new
    // student.
    if (!s.genelDuzenle && SatirVarmi(v, konaklik.tablo, konaklik.anahtar, no)) return NumaraAlinmis(KonaklikVarMesaji());
    // A new student is refused when his number already names a general row
    // (compared on the boarding number alone).
    if (!s.konaklikDuzenle && !SatirVarmi(v, konaklik.tablo, konaklik.anahtar, no)
        && SatirVarmi(v, s.genel.tablo, s.genel.anahtar, no))
        return NumaraAlinmis(NumaraKullaniliyorMesaji());
    return std::nullopt;
}

// The shown student gone: named as moved to the archive when the archive
// holds him now, and told when the number holds another student registered
// since.
void GidenOgrenciyiAdlandir(db::Database& v, NumaraKurali& kural, qint64 no, const QString& ad,
                            const core::KayitSonucu& r, core::KayitBildirimi& bildirim)
{
    bool arsivde = false;
    if (r.baskaKayitlar.contains(r.kayit))
        bildirim.metin = core::GitmisKayitMesaji(ad) + u'\n' + BaskaOgrenciKayitliMesaji();
    else if (NumaraBaskaOgrencide(v, kural, no, true, &arsivde); arsivde && ArsivBayragi().isEmpty())
        bildirim.metin = core::GitmisKayitMesaji(ad, true);
}

// The photo, once the rows are stored: only over the photo file as the show
// found it; one another copy put there, replaced or removed since is asked
// about ("Hayır" keeps it). A failed write keeps the fingerprint of the
// show, so that a retry compares with that again.
void FotografiKaydet(OgrenciKaydi& kayit, qint64 no, const core::DegisiklikSorucu& sor, core::KayitBildirimi& bildirim)
{
    if (!kayit.fotografYeni || kayit.fotograf.isNull()) return;
    QString hata;
    if (!FotografDegisikligiSurebilir(no, kayit.fotografIzi, QStringLiteral("ekrandaki fotoğraf"), sor)) {
        kayit.fotografYeni = false;
        kayit.fotografIzi = FotografIziOku(no);
        FotografBildir(bildirim, QStringLiteral("Öğrenci bilgileri kaydedildi. Fotoğrafı başka bir yerden değiştirildiği "
                                                "için ekrandaki fotoğraf yazılmadı; kayıtlı fotoğraf duruyor."));
    } else if (FotografYaz(no, kayit.fotograf, &hata)) {
        kayit.fotografYeni = false;
        kayit.fotografIzi = FotografIziOku(no);
    } else {
        FotografBildir(bildirim, QStringLiteral("Öğrenci bilgileri kaydedildi, ancak fotoğraf kaydedilemedi.\n") + hata);
    }
}

}  // namespace

OgrenciKayitSonucu OgrenciKaydet(OgrenciKaydi& kayit, const core::DegisiklikSorucu& sor)
{
    qint64 no = 0, okulNo = 0;
    if (auto red = NumaralariOku(kayit, no, okulNo)) return *red;

    const QString ad = QStringLiteral("%1 numaralı öğrenci").arg(no);
    QString dosya;
    OgrenciKayitSonucu sonuc;
    QHash<QString, QHash<QString, db::Value>> yeniYuklenen;
    QHash<QString, qint64> yeniKimlikler;
    try {
        db::Database v = core::YilVeritabaniAc(ArsivBayragi());
        dosya = DosyaAdi(v);
        NumaraKurali kural(v, !ArsivBayragi().isEmpty());   // the other file of the year
        const OgrenciSatirlari s(kayit, v, no);
        const KolonTablosu& konaklik = s.konaklik;
        const KolonTablosu& genel = s.genel;
        if (auto red = NumarayiDenetle(v, kural, no, s, ad)) return *red;
        if (QString m = YerlesimKontrol(v, kayit, no, SerbestDolapAtamasi()); !m.isEmpty()) return Ret(m);

        if (konaklik.hazirla) konaklik.hazirla(kayit);
        if (genel.hazirla) genel.hazirla(kayit);
        SatirYazimi k, g;
        if (QString m = Hazirla(kayit, konaklik, v, !s.konaklikDuzenle, s.gosterilen, k); !m.isEmpty()) return Ret(m);
        if (QString m = Hazirla(kayit, genel, v, !s.genelDuzenle, s.gosterilen, g); !m.isEmpty()) return Ret(m);

        core::YuklenenDegerler yk(konaklik.tablo, {konaklik.anahtar});
        core::YuklenenDegerler yg(genel.tablo, {genel.anahtar});
        if (s.konaklikDuzenle) yk.kucukAdlarlaHatirla({no}, s.yuklenen(kayit, konaklik), s.kimlik(kayit, konaklik));
        if (s.genelDuzenle) yg.kucukAdlarlaHatirla({no}, s.yuklenen(kayit, genel), s.kimlik(kayit, genel));
        KolonBaglami baglam{v, false, ArsivBayragi()};
        const auto gorunum = [&](const KolonTablosu& t) -> core::DegerGorunumu {
            return [&kayit, &baglam, &t](const QString& sutun, const db::Value& d) {
                const KolonTanimi* kt = t.kolon(sutun);
                return kt ? FormdakiGorunum(kayit, *kt, baglam, d) : d.asString().trimmed();
            };
        };
        core::KayitPlani plan;
        // A new student's number must hold no boarding row: checked above,
        // and again inside the save's write (another copy may store one
        // meanwhile, or move a student onto the number). A boarding row the
        // save makes is never written over a stored one by itself; one it
        // does not make (nothing of it typed) is guarded by a condition.
        int korumaKosulu = -1;
        if (!s.genelDuzenle && !s.konaklikDuzenle && k.sutunlar.isEmpty())
            korumaKosulu = plan.kosulEkle({ad, QStringLiteral("başka bir yerden kaydedilmiş"),
                                           QStringLiteral("SELECT 1 FROM [%1] WHERE [%2]=?").arg(konaklik.tablo, konaklik.anahtar),
                                           {db::Value(no)}});
        // Nor may the other file of the year hold the number when the rows
        // are written: another copy may register a student there, or move
        // one there, after the check above.
        const int digerKosulu = kural.planaEkle(plan, no, ad);
        const int kKayit = plan.ekle({&yk, {no}, Alanlar(kayit, k), s.konaklikDuzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle,
                   gorunum(konaklik), ad});
        const int gKayit = plan.ekle({&yg, {no}, Alanlar(kayit, g), s.genelDuzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle,
                   gorunum(genel), ad});
        // The place chosen, checked again inside the write: another copy may
        // give the bed or locker, delete the room, cut its beds or reserve it
        // for the other gender between the check above and the save.
        const rooms::IstenenYer yer = KayittakiYer(kayit);
        const auto yerDenetimi = std::make_shared<rooms::YerlesimDenetimi>();
        const int yerKosulu = yer.odasiz() ? -1
                                           : plan.kosulEkle(rooms::YerlesimKosulu(no, KayitliYer(v, no),
                                                                                  &SerbestDolapAtamasi, yerDenetimi));
        plan.ekYazim([no](db::Database& d) { DevamsizlikSatiriEkle(d, no); }, core::KayitPlani::EkYazimZamani::HerZaman);
        const core::KayitSonucu r = plan.kaydet(v, sor);
        sonuc.bildirim = r.bildirim(plan);
        if (sonuc.bildirim.tur == core::KayitTuru::KosulBozuk && r.kosul == yerKosulu && !yerDenetimi->tutuyor())
            sonuc.bildirim.metin += u'\n' + yerDenetimi->mesaj();
        // The boarding row another copy stored under the new number, found
        // by the compare or inside the write: said as the check above says it.
        if (!s.genelDuzenle
            && ((sonuc.bildirim.tur == core::KayitTuru::KosulBozuk && r.kosul == korumaKosulu)
                || (sonuc.bildirim.tur == core::KayitTuru::Eklenmis && r.kayit == kKayit)))
            return NumaraAlinmis(KonaklikVarMesaji());
        if (sonuc.bildirim.tur == core::KayitTuru::KosulBozuk && r.kosul == digerKosulu)
            return NumaraAlinmis(kural.digerDosyadaMesaji());
        if (sonuc.bildirim.tur == core::KayitTuru::Gitmis) GidenOgrenciyiAdlandir(v, kural, no, ad, r, sonuc.bildirim);
        if (!sonuc.bildirim.kaydedildi) return sonuc;

        // What the form has loaded from here on: the rows as written.
        const bool hayir = r.hayirIleKalan > 0;
        yeniYuklenen.insert(konaklik.tablo, YazilanlarlaYuklenen(s.yuklenen(kayit, konaklik), s.konaklikDuzenle, yk, no,
                                                                 plan.kayit(kKayit).alanlar, hayir));
        yeniYuklenen.insert(genel.tablo, YazilanlarlaYuklenen(s.yuklenen(kayit, genel), s.genelDuzenle, yg, no,
                                                              plan.kayit(gKayit).alanlar, hayir));
        for (const core::YuklenenDegerler* y : {&yk, &yg})
            if (const qint64 kimlik = y->kimlik({no})) yeniKimlikler.insert(y->tablo(), kimlik);
        sonuc.yeniOgrenci = !s.konaklikDuzenle && !k.sutunlar.isEmpty();
    } catch (const db::Error& e) {
        dosya = core::HataDosyasi(e, dosya);
        if (core::MesgulMu(e)) return Ret(core::MesgulMesaji(dosya));
        return Ret(HataMetni(QStringLiteral("Öğrenci kaydedilemedi, hiçbir bilgi değiştirilmedi"), dosya, e.description()));
    } catch (const sys::SysError& e) {
        return Ret(HataMetni(QStringLiteral("Öğrenci kaydedilemedi, hiçbir bilgi değiştirilmedi"), dosya, e.text()));
    }

    // The rows are stored; the student on the form is now this number.
    kayit.gosterilen = kayit.kontroller;
    kayit.gosterilenNo = no;
    kayit.yuklenenSatirlar = yeniYuklenen;
    kayit.yuklenenKimlikler = yeniKimlikler;
    core::oturum().SecilenKonaklikNo = static_cast<qint32>(no);
    FotografiKaydet(kayit, no, sor, sonuc.bildirim);
    return sonuc;
}

bool OgrenciGenelGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata)
{
    return GosterimCalistir(kayit, hata, [&](db::Database& v) {
        const KolonTablosu& t = GenelKolonlari();
        qint64 kimlik = 0;
        const Satir satir = SatirOku(v, t.tablo, t.anahtar, konaklikNo, kimlik);
        kayit.yuklenenSatirlar.insert(t.tablo, satir.degerler());
        kayit.yuklenenKimlikler.insert(t.tablo, kimlik);
        if (satir.bos()) {
            kayit.kayitliBolumNo = 0;
            kayit.kayitliAlanNo = 0;
            core::oturum().SecilenKonaklikNo = 0;
            return false;
        }
        KolonBaglami baglam{v, false, ArsivBayragi()};
        Goster(t, satir, kayit, baglam);
        return true;
    });
}

bool OgrenciKonaklikGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata)
{
    kayit.aktifAyrilmaNedeni.clear();
    kayit.aktifKonaklikNo = konaklikNo;
    if (konaklikNo == 0) return false;
    return GosterimCalistir(kayit, hata, [&](db::Database& v) {
        const KolonTablosu& t = KonaklikKolonlari();
        qint64 kimlik = 0;
        const Satir satir = SatirOku(v, t.tablo, t.anahtar, konaklikNo, kimlik);
        kayit.yuklenenSatirlar.insert(t.tablo, satir.degerler());
        kayit.yuklenenKimlikler.insert(t.tablo, kimlik);
        if (satir.bos()) return false;
        KolonBaglami baglam{v, false, ArsivBayragi()};
        Goster(t, satir, kayit, baglam);
        return true;
    });
}

bool OgrenciGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata)
{
    kayit.gosterimHatali = false;
    kayit.gosterilen.reset();
    kayit.gosterilenNo = 0;
    kayit.yuklenenSatirlar.clear();
    kayit.yuklenenKimlikler.clear();
    kayit.fotografYeni = false;
    OgrenciGenelGoster(kayit, konaklikNo, hata);
    if (!kayit.gosterimHatali) OgrenciKonaklikGoster(kayit, konaklikNo, hata);
    if (kayit.gosterimHatali) return false;
    kayit.gosterilen = kayit.kontroller;
    kayit.gosterilenNo = konaklikNo;
    return true;
}

QStringList ZimmetBasliklari()
{
    return {QStringLiteral("Malzeme Adı"),  QStringLiteral("Malzeme Miktarı"),     QStringLiteral("Aldığı Tarih"),
            QStringLiteral("Teslim Tarihi"), QStringLiteral("Teslim Eden Görevli"), QStringLiteral("Açıklama")};
}

QVector<ZimmetSatiri> ZimmetListesiGoster(qint64 konaklikNo)
{
    QVector<ZimmetSatiri> satirlar;
    if (konaklikNo == 0) return satirlar;
    try {
        db::Database v = core::YilVeritabaniAc(ArsivBayragi());
        // Items of a number without a general row are not listed.
        db::Recordset rs = v.query(
            QStringLiteral("SELECT Z.*, G.G_Adi, G.G_Soyadi, G.G_Sicil_No FROM (OgrenciZimmet AS Z INNER JOIN OgrenciGenel "
                           "AS O ON Z.Z_Ogr_Konaklik_No = O.Ogr_Konaklik_No) LEFT JOIN Gorevli AS G ON "
                           "G.G_Sicil_No = Z.Z_Teslim_Eden_No WHERE Z.Z_Ogr_Konaklik_No=?"),
            {konaklikNo});
        for (; !rs.eof(); rs.moveNext()) {
            const QString verenAdi = rs.fields("G_Sicil_No").isNull()
                                         ? QString()
                                         : rs.fields("G_Adi").asString() + u' ' + rs.fields("G_Soyadi").asString();
            satirlar.append({rs.fields("Z_Malzeme_Adi").asString(), rs.fields("Z_Malzeme_Miktari").asString(),
                             core::TarihMetni(rs.fields("Z_Ogr_Aldigi_Tarih").value().asDate()),
                             core::TarihMetni(rs.fields("Z_Ogr_Teslim_Tarih").value().asDate()),
                             verenAdi, rs.fields("Z_Aciklama").asString()});
        }
    } catch (const std::exception&) {
        // The grid shows what was read before the failure.
    }
    if (satirlar.isEmpty()) satirlar.append(ZimmetSatiri(ZimmetBasliklari().size()));
    return satirlar;
}

bool comboara(const QStringList& ogeler, const QString& metin, int& konum)
{
    const qsizetype i = ogeler.indexOf(metin);
    konum = static_cast<int>(i >= 0 ? i : ogeler.size());
    return i >= 0;
}

}  // namespace students
