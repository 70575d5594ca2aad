#include "students/OgrenciServisi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"
#include "platform/sys/SysError.h"
#include "rooms/OdaTablosu.h"
#include "students/ArsivTasima.h"
#include "students/BosYerler.h"
#include "students/KolonTablosu.h"
#include "students/OgrenciFotografi.h"

#include <QFileInfo>
#include <limits>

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
    sayi = rooms::SayiOku(metin, &gecerli);
    return gecerli && sayi <= std::numeric_limits<qint32>::max();
}

// The row of one table as the save will write it.
struct SatirYazimi {
    const KolonTablosu* tablo = nullptr;
    bool yeni = false;
    QStringList sutunlar;
    db::Params degerler;
};

// Whether the user changed one of the controls of a column since the show.
bool Degisti(const OgrenciKaydi& kayit, const QMap<QString, KontrolDegeri>* gosterilen, const KolonTanimi& k)
{
    if (!gosterilen) return true;
    for (const QString& ad : k.kontroller)
        if (!AyniDeger(kayit.kontrol(ad), gosterilen->value(ad)))
            return true;
    return false;
}

// Converts the columns of one table; an error message refuses the save.
QString Hazirla(const OgrenciKaydi& kayit, const KolonTablosu& t, db::Database& v, bool yeni,
                const QMap<QString, KontrolDegeri>* gosterilen, SatirYazimi& s)
{
    s.tablo = &t;
    s.yeni = yeni;
    KolonBaglami baglam{v, yeni, ArsivBayragi()};
    for (const KolonTanimi& k : t.kolonlar) {
        // The key is the frame's: set on a new row, never changed on an edited one.
        if (!k.yaz || k.sutun.compare(t.anahtar, Qt::CaseInsensitive) == 0) continue;
        if (!yeni && !Degisti(kayit, gosterilen, k)) continue;
        const KolonYazimi y = k.yaz(kayit, baglam);
        if (y.tur == KolonYazimi::Hata) return y.mesaj;
        if (y.tur != KolonYazimi::Yaz) continue;
        s.sutunlar << k.sutun;
        s.degerler.push_back(y.deger);
    }
    return {};
}

void Yaz(db::Database& v, const SatirYazimi& s, qint64 no)
{
    const KolonTablosu& t = *s.tablo;
    if (s.yeni) {
        QStringList sutunlar{t.anahtar};
        sutunlar << s.sutunlar;
        db::Params p{no};
        p.insert(p.end(), s.degerler.begin(), s.degerler.end());
        v.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(t.tablo, sutunlar.join(QStringLiteral(", ")),
                           QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(","))),
                  p, db::FailOnError);
        return;
    }
    if (s.sutunlar.isEmpty()) return;
    QStringList atamalar;
    for (const QString& c : s.sutunlar) atamalar << c + QStringLiteral("=?");
    db::Params p = s.degerler;
    p.push_back(no);
    v.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(t.tablo, atamalar.join(QStringLiteral(", ")), t.anahtar),
              p, db::FailOnError);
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

// The fields of one row the save is about to write, named as on the form,
// handed to the save's question about values another copy stored since the
// show; what the question leaves is written back into the row.
class SatirAlanlari {
public:
    SatirAlanlari(const OgrenciKaydi& kayit, db::Database& v, SatirYazimi& s, qint64 no)
        : kayit_(kayit), s_(s), yuklenen_(s.tablo->tablo, {s.tablo->anahtar}), baglam_{v, false, ArsivBayragi()}
    {
        const KolonTablosu& t = *s.tablo;
        for (int i = 0; i < s.sutunlar.size(); ++i) {
            const KolonTanimi* k = t.kolon(s.sutunlar.at(i));
            const QString ad = k && !k->kontroller.isEmpty() ? kayit.alanAdlari.value(k->kontroller.first()) : QString();
            alanlar_.append({s.sutunlar.at(i), s.degerler.at(i), ad});
        }
        const auto y = kayit.yuklenenSatirlar.constFind(t.tablo);
        if (!s.yeni && y != kayit.yuklenenSatirlar.constEnd()) yuklenen_.hatirla({no}, *y);
    }
    void ekle(core::DegisiklikSorusu& soru, db::Database& v, qint64 no)
    {
        soru.ekle(yuklenen_, v, {no}, alanlar_, [this](const QString& sutun, const db::Value& d) {
            const KolonTanimi* k = s_.tablo->kolon(sutun);
            return k ? FormdakiGorunum(kayit_, *k, baglam_, d) : d.asString().trimmed();
        });
    }
    // The row as the question left it.
    void geriYaz()
    {
        s_.sutunlar.clear();
        s_.degerler.clear();
        for (const core::YazilacakAlan& a : alanlar_) {
            s_.sutunlar << a.sutun;
            s_.degerler.push_back(a.deger);
        }
    }

private:
    const OgrenciKaydi& kayit_;
    SatirYazimi& s_;
    core::YuklenenDegerler yuklenen_;
    KolonBaglami baglam_;
    QList<core::YazilacakAlan> alanlar_;
};

Satir SatirOku(db::Database& v, const QString& tablo, const QString& anahtar, qint64 no);

// The loaded rows after a save: what the record shows as stored. The
// columns written (a whole row when it was added, or no student was shown)
// are read back; every other column keeps its loaded value, since the
// controls still show that one until the student is shown again.
QHash<QString, QHash<QString, db::Value>> YazilanlarlaYuklenen(const OgrenciKaydi& kayit, bool gosteriliyordu,
                                                                db::Database& v,
                                                                std::initializer_list<const SatirYazimi*> satirlar,
                                                                qint64 no)
{
    QHash<QString, QHash<QString, db::Value>> sonuc = gosteriliyordu ? kayit.yuklenenSatirlar
                                                                     : QHash<QString, QHash<QString, db::Value>>();
    for (const SatirYazimi* s : satirlar) {
        const KolonTablosu& t = *s->tablo;
        const Satir okunan = SatirOku(v, t.tablo, t.anahtar, no);
        if (s->yeni || !gosteriliyordu || !sonuc.contains(t.tablo)) {
            sonuc.insert(t.tablo, okunan.degerler());
            continue;
        }
        QHash<QString, db::Value>& y = sonuc[t.tablo];
        for (const QString& sutun : s->sutunlar)
            y.insert(sutun.toLower(), okunan[sutun]);
    }
    return sonuc;
}

KayitSonucu Ret(const QString& mesaj, const QString& kutu = QString())
{
    KayitSonucu s;
    s.mesaj = mesaj;
    s.kutu = kutu;
    return s;
}

// Where else the number is already taken: the year file and the archive of
// the same school year, whichever mode the save runs in.
QString NumaraBaskaOgrencide(db::Database& acik, qint64 no)
{
    const QString acikBayrak = ArsivBayragi();
    for (const QString& bayrak : {QString(), QStringLiteral("A")}) {
        bool var = false;
        if (bayrak == acikBayrak) {
            var = SatirVarmi(acik, QStringLiteral("OgrenciKonaklik"), QStringLiteral("A_Ogr_Konaklik_No"), no);
        } else {
            const QString yol = core::YilDbYolu(bayrak);
            if (!QFileInfo::exists(yol)) continue;
            db::Database diger = db::Database::open(yol);
            var = SatirVarmi(diger, QStringLiteral("OgrenciKonaklik"), QStringLiteral("A_Ogr_Konaklik_No"), no);
        }
        if (var) return bayrak.isEmpty() ? NormalArsivdeNumaraVarMesaji() : ArsivdeNumaraVarMesaji();
    }
    return {};
}

QString HataMetni(const QString& nedir, const QString& dosya, const QString& aciklama)
{
    QString m = nedir;
    if (!dosya.isEmpty()) m += QStringLiteral(" (%1)").arg(dosya);
    if (!aciklama.isEmpty()) m += QStringLiteral(":\n") + aciklama;
    return m;
}

// Column name → stored value of the one row a query returns; empty when none.
Satir SatirOku(db::Database& v, const QString& tablo, const QString& anahtar, qint64 no)
{
    Satir s;
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(tablo, anahtar), {no});
    if (rs.eof()) return s;
    for (int i = 0; i < rs.fieldCount(); ++i) s.koy(rs.fieldInfo(i).name, rs.fields(i).value());
    return s;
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
    } catch (const db::Error& e) {
        kayit.gosterimHatali = true;
        if (hata) *hata = HataMetni(QStringLiteral("Öğrenci bilgileri okunurken hata oluştu"), dosya, e.description());
    } catch (const sys::SysError& e) {
        kayit.gosterimHatali = true;
        if (hata) *hata = HataMetni(QStringLiteral("Öğrenci bilgileri okunurken hata oluştu"), dosya, e.text());
    } catch (const std::exception&) {
        kayit.gosterimHatali = true;
        if (hata) *hata = HataMetni(QStringLiteral("Öğrenci bilgileri okunurken hata oluştu"), dosya, QString());
    }
    return false;
}

}  // namespace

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

KayitSonucu OgrenciKaydet(OgrenciKaydi& kayit)
{
    if (kayit.gosterimHatali)
        return Ret(QStringLiteral("Öğrencinin bilgileri okunurken hata oluştuğundan kayıt yapılamaz. "
                                  "Öğrenciyi yeniden gösterip tekrar deneyiniz."));

    qint64 no = 0, okulNo = 0;
    if (!NumaraOku(kayit.metin(kNoKutusu), no))
        return Ret(QStringLiteral("Konaklik Numarasına Tamsayı Bir Değer Giriniz ..."), kNoKutusu);
    if (!NumaraOku(kayit.metin(kOkulNoKutusu), okulNo))
        return Ret(QStringLiteral("Okul Numarasına Tamsayı Bir Değer Giriniz ..."), kOkulNoKutusu);
    if (no == 0 || okulNo == 0)
        return Ret(QStringLiteral("Öğrencinin konaklik ve okul numaralarını eksiksiz giriniz."),
                   no == 0 ? kNoKutusu : kOkulNoKutusu);

    const KolonTablosu& konaklik = KonaklikKolonlari();
    const KolonTablosu& genel = GenelKolonlari();
    QString dosya;
    KayitSonucu sonuc;
    QHash<QString, QHash<QString, db::Value>> yeniYuklenen;
    try {
        db::Database v = core::YilVeritabaniAc(ArsivBayragi());
        dosya = DosyaAdi(v);

        if (no != core::oturum().SecilenKonaklikNo) {
            const QString m = NumaraBaskaOgrencide(v, no);
            if (!m.isEmpty()) return Ret(m, kNoKutusu);
        }

        db::Transaction tx(v);
        const bool yeniKonaklik = !SatirVarmi(v, konaklik.tablo, konaklik.anahtar, no);
        const bool yeniGenel = !SatirVarmi(v, genel.tablo, genel.anahtar, no);
        // A new student is refused when his number already names a general
        // row (compared on the boarding number alone).
        if (yeniKonaklik && !yeniGenel) return Ret(NumaraKullaniliyorMesaji(), kNoKutusu);

        if (QString m = YerlesimKontrol(v, kayit, no, SerbestDolapAtamasi()); !m.isEmpty()) return Ret(m);

        if (konaklik.hazirla) konaklik.hazirla(kayit);
        if (genel.hazirla) genel.hazirla(kayit);

        const QMap<QString, KontrolDegeri>* gosterilen =
            (kayit.gosterilen && kayit.gosterilenNo == no) ? &*kayit.gosterilen : nullptr;
        SatirYazimi k, g;
        if (QString m = Hazirla(kayit, konaklik, v, yeniKonaklik, gosterilen, k); !m.isEmpty()) return Ret(m);
        if (QString m = Hazirla(kayit, genel, v, yeniGenel, gosterilen, g); !m.isEmpty()) return Ret(m);

        // A value another copy stored since the show is written over only
        // when the user says so; "Hayır" keeps it and writes the rest.
        if (gosterilen) {
            SatirAlanlari ka(kayit, v, k, no), ga(kayit, v, g, no);
            core::DegisiklikSorusu soru;
            ka.ekle(soru, v, no);
            ga.ekle(soru, v, no);
            soru.sor();
            ka.geriYaz();
            ga.geriYaz();
        }

        Yaz(v, k, no);
        Yaz(v, g, no);
        DevamsizlikSatiriEkle(v, no);
        yeniYuklenen = YazilanlarlaYuklenen(kayit, gosterilen != nullptr, v, {&k, &g}, no);
        tx.commit();
        sonuc.kaydedildi = true;
        sonuc.yeniOgrenci = yeniKonaklik;
    } catch (const db::Error& e) {
        return Ret(HataMetni(QStringLiteral("Öğrenci kaydedilemedi, hiçbir bilgi değiştirilmedi"), dosya, e.description()));
    } catch (const sys::SysError& e) {
        return Ret(HataMetni(QStringLiteral("Öğrenci kaydedilemedi, hiçbir bilgi değiştirilmedi"), dosya, e.text()));
    }

    // The rows are stored; the student on the form is now this number.
    kayit.gosterilen = kayit.kontroller;
    kayit.gosterilenNo = no;
    kayit.yuklenenSatirlar = yeniYuklenen;
    core::oturum().SecilenKonaklikNo = static_cast<qint32>(no);

    if (kayit.fotografYeni && !kayit.fotograf.isNull()) {
        QString hata;
        if (FotografYaz(no, kayit.fotograf, &hata))
            kayit.fotografYeni = false;
        else
            sonuc.mesaj = QStringLiteral("Öğrenci bilgileri kaydedildi, ancak fotoğraf kaydedilemedi.\n") + hata;
    }
    return sonuc;
}

bool OgrenciGenelGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata)
{
    return GosterimCalistir(kayit, hata, [&](db::Database& v) {
        const KolonTablosu& t = GenelKolonlari();
        const Satir satir = SatirOku(v, t.tablo, t.anahtar, konaklikNo);
        kayit.yuklenenSatirlar.insert(t.tablo, satir.degerler());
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
        const Satir satir = SatirOku(v, t.tablo, t.anahtar, konaklikNo);
        kayit.yuklenenSatirlar.insert(t.tablo, satir.degerler());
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
    const auto tarih = [](const db::Value& d) {
        const QDate t = d.asDate();
        return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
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
                             tarih(rs.fields("Z_Ogr_Aldigi_Tarih").value()), tarih(rs.fields("Z_Ogr_Teslim_Tarih").value()),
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
