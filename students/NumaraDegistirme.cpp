#include "students/NumaraDegistirme.h"

#include "core/Degerler.h"
#include "core/Klasorler.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "students/ArsivTasima.h"
#include "students/NumaraKurali.h"
#include "students/OgrenciServisi.h"

#include <QFileInfo>
#include <optional>

#include <vector>

namespace students {

namespace {

struct Kimlik {
    qint64 no = 0;
    qint64 okulNo = 0;
    QString adi;
    QString soyadi;
};

bool arsivModu() { return core::oturum().ArsivTuru == QStringLiteral("A"); }
QString bayrak(bool arsiv) { return arsiv ? QStringLiteral("A") : QString(); }

// What the clerk changed in the new boxes, against what they showed when
// the panel opened, and the values he typed there.
struct Secim {
    bool no = false, okulNo = false, adi = false, soyadi = false;
    Kimlik deger;   // the changed values, read
};

// A box left as shown: the same number (a number box), the same text
// between blanks at its ends (a box shows neither).
bool ayniSayi(const QString& a, const QString& b)
{
    qint64 x = 0, y = 0;
    if (TamSayiOku(a, x) && TamSayiOku(b, y)) return x == y;
    return a.trimmed() == b.trimmed();
}

// Reads the boxes the clerk changed; "" or the message naming the box. A
// box left as shown is not read: its value is not written.
QString kutulariOku(const OgrenciKimligi& gosterilen, const OgrenciKimligi& yeni, Secim& c)
{
    c = Secim();
    Kimlik& k = c.deger;
    c.no = !ayniSayi(yeni.konaklikNo, gosterilen.konaklikNo);
    c.okulNo = !ayniSayi(yeni.okulNo, gosterilen.okulNo);
    c.adi = yeni.adi.trimmed() != gosterilen.adi.trimmed();
    c.soyadi = yeni.soyadi.trimmed() != gosterilen.soyadi.trimmed();
    if (c.no && (!TamSayiOku(yeni.konaklikNo, k.no) || k.no < 1 || yeni.konaklikNo.trimmed().size() > kYeniNumaraUzunlugu))
        return QStringLiteral("\"Yeni Konaklik No\" alanına 0'dan büyük, en çok 8 haneli bir tamsayı giriniz.");
    if (c.okulNo && (!TamSayiOku(yeni.okulNo, k.okulNo) || k.okulNo < 1 || yeni.okulNo.trimmed().size() > kYeniNumaraUzunlugu))
        return QStringLiteral("\"Yeni Okul No\" alanına 0'dan büyük, en çok 8 haneli bir tamsayı giriniz.");
    k.adi = yeni.adi.trimmed();
    k.soyadi = yeni.soyadi.trimmed();
    if (c.adi && (k.adi.isEmpty() || k.adi.size() > kYeniAdUzunlugu))
        return QStringLiteral("\"Yeni Adı\" alanına en çok 20 karakterlik bir ad giriniz.");
    if (c.soyadi && (k.soyadi.isEmpty() || k.soyadi.size() > kYeniAdUzunlugu))
        return QStringLiteral("\"Yeni Soyadı\" alanına en çok 20 karakterlik bir soyadı giriniz.");
    return {};
}

// The student after the change: what the clerk changed, else as loaded.
Kimlik sonraki(const Kimlik& eski, const Secim& c)
{
    return {c.no ? c.deger.no : eski.no, c.okulNo ? c.deger.okulNo : eski.okulNo, c.adi ? c.deger.adi : eski.adi,
            c.soyadi ? c.deger.soyadi : eski.soyadi};
}

OgrenciKimligi gorunum(const NumaraYuklemesi& y)
{
    return {QString::number(y.no), QString::number(y.okulNo), y.adi, y.soyadi};
}

// The stored identity of the number in `v`; false when it has no general row.
bool kayitliKimlik(db::Database& v, qint64 no, Kimlik& k)
{
    db::Recordset rs = v.query(
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no});
    if (rs.eof()) return false;
    k.no = no;
    k.okulNo = rs.fields(0).asInt();
    k.adi = rs.fields(1).asString().trimmed();
    k.soyadi = rs.fields(2).asString().trimmed();
    return true;
}

// The places of a year file that hold the boarding number, each (table,
// column). The boarding and the general row are the student himself: the
// change moves them through its plan, each while it is still the row
// loaded (a boarding row only where he has one); the rows of the other
// tables hang on him and follow by one statement inside the write.
struct NumaraYeri {
    QString tablo, kolon;
    bool ana;   // the boarding or the general row
};

const std::vector<NumaraYeri>& numaraYerleri()
{
    static const std::vector<NumaraYeri> l = [] {
        std::vector<NumaraYeri> v;
        for (const NumaraTablosu& n : OgrenciNumaraTablolari())
            v.push_back({n.tablo, n.kolon, n.tablo == u"OgrenciKonaklik" || n.tablo == u"OgrenciGenel"});
        return v;
    }();
    return l;
}

bool yerdeVar(db::Database& v, const NumaraYeri& y, qint64 no)
{
    return v.tableExists(y.tablo)
           && !v.scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %2=?").arg(y.tablo, y.kolon), {no}).isNull();
}

// Whether any place of the file (with `yalnizAna` the boarding and general
// rows only) holds the number.
bool numaraKullaniliyor(db::Database& v, qint64 no, bool yalnizAna = false)
{
    for (const NumaraYeri& y : numaraYerleri())
        if ((!yalnizAna || y.ana) && yerdeVar(v, y, no)) return true;
    return false;
}

QString reddet(const QString& neden)
{
    return neden + QStringLiteral(" Hiçbir yıl dosyası değiştirilmedi.");
}

// The notice of a change refused before any file committed: nothing
// written in any year.
core::KayitBildirimi red(const QString& metin, core::KayitTuru tur)
{
    return core::KayitBildirimi::Kaydedilmedi(metin, sys::vbCritical, {}, tur);
}

QString dosyaAdi(const QString& yil, bool arsiv)
{
    return QStringLiteral("%1 (%2)").arg(yil, arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB"));
}

QString ogrenciAdi(qint64 no, const QString& adi, const QString& soyadi)
{
    return QStringLiteral("%1 %2 (%3)").arg(adi, soyadi).arg(no);
}

QString yolu(const NumaraYuklemesi::Dosya& f) { return core::YilDbYolu(bayrak(f.arsiv), f.yil); }

// A refusal raised inside a file's write, under its write lock: every file
// of the run rolls back and the run stops with the sentence; a new number
// taken there is another student's (Eklenmis).
struct YazimReddi {
    QString mesaj;
    core::KayitTuru tur = core::KayitTuru::Eklenmis;
};

QString numaraAlinmis(const NumaraYuklemesi::Dosya& f, qint64 no, bool gecerliYil)
{
    if (gecerliYil) return NumaraKullaniliyorMesaji();
    return QStringLiteral("%1 dosyasında %2 konaklik numarası başka bir öğrencide bulunuyor.").arg(f.adi(), QString::number(no));
}

// The duplicate test of one file that will be written, run when the
// boarding number changes: the new boarding number (with `numaraDa`, where
// it is renumbered), the new school number and the new first name with
// surname as one pair, each only where it changes, against every general
// row that is not one of the student's own (`kendi`). A change of school
// number or names alone is no renumbering and runs no test.
QString mukerrerDenetle(db::Database& v, const NumaraYuklemesi::Dosya& f, const Kimlik& eski, const Kimlik& yeni,
                        bool gecerliYil, const QList<qint64>& kendi, bool numaraDa)
{
    if (yeni.no == eski.no) return {};
    if (numaraDa && f.numaraDegisir && numaraKullaniliyor(v, yeni.no)) return numaraAlinmis(f, yeni.no, gecerliYil);
    const QString disinda = QStringLiteral(" AND Ogr_Konaklik_No NOT IN (?)");
    if (yeni.okulNo != eski.okulNo &&
        !v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=?") + disinda,
                  {yeni.okulNo, kendi})
             .isNull())
        return QStringLiteral("%1 dosyasında %2 okul numarası başka bir öğrencide bulunuyor.")
            .arg(f.adi(), QString::number(yeni.okulNo));
    if ((yeni.adi != eski.adi || yeni.soyadi != eski.soyadi) &&
        !v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE TRIM(Ogr_Adi)=? AND "
                                 "TRIM(Ogr_Soyadi)=?") +
                      disinda,
                  {yeni.adi, yeni.soyadi, kendi})
             .isNull())
        return QStringLiteral("%1 dosyasında \"%2 %3\" adlı başka bir öğrenci bulunuyor.").arg(f.adi(), yeni.adi, yeni.soyadi);
    return {};
}

// Whether the row loaded under `no` is still stored: the same row, not one
// made again under the number since.
bool halaKayitli(db::Database& v, const core::YuklenenDegerler& y, qint64 no)
{
    db::Recordset rs =
        v.query(QStringLiteral("SELECT rowid FROM [%1] WHERE %2").arg(y.tablo(), y.anahtarKosulu()), {no});
    if (rs.eof()) return false;
    const qint64 kimlik = y.kimlik({no});
    return kimlik == 0 || rs.fields(0).value().asInt() == kimlik;
}

// The sentence of a student another copy deleted or archived in `f` since
// the panel loaded him; `kim` names him and the file.
QString gitmisMesaji(const NumaraYuklemesi::Dosya& f, qint64 no, const QString& kim)
{
    bool arsivde = false;
    if (!f.arsiv) {
        const QString arsivYolu = core::YilDbYolu(QStringLiteral("A"), f.yil);
        if (QFileInfo(arsivYolu).isFile()) {
            try {
                db::Database a = db::Database::open(arsivYolu);
                arsivde = numaraKullaniliyor(a, no, true);
            } catch (const db::Error&) {
                arsivde = false;
            }
        }
    }
    return core::GitmisKayitMesaji(kim, arsivde);
}

QString kimDosyada(const NumaraYuklemesi::Dosya& f, const QString& ogrenci)
{
    return QStringLiteral("%1 dosyasındaki %2").arg(f.adi(), ogrenci);
}

QString yillar(const QStringList& l) { return l.join(QStringLiteral(", ")); }

}  // namespace

QString NumaraYuklemesi::Dosya::adi() const { return dosyaAdi(yil, arsiv); }

bool NumaraYukle(qint64 eskiNo, NumaraYuklemesi& y, DegistirmeSonucu& s)
{
    y = NumaraYuklemesi();
    const QString buYil = core::oturum().OgretimYili.trimmed();
    const bool arsiv = arsivModu();
    Kimlik eski;
    QString acilan = dosyaAdi(buYil, arsiv);
    QVector<NumaraYuklemesi::Dosya> dosyalar;
    try {
        // The student as the file the form works on holds him.
        {
            db::Database v = core::YilVeritabaniAc(bayrak(arsiv));
            if (!kayitliKimlik(v, eskiNo, eski)) {
                s.bildirim = red(QStringLiteral("%1 konaklik numaralı öğrenci %2 dosyasında bulunamadı. Hiçbir yıl "
                                                "dosyası değiştirilmedi.")
                                     .arg(QString::number(eskiNo), acilan),
                                 core::KayitTuru::Gitmis);
                return false;
            }
        }

        QStringList klasorler;
        core::YilKlasorleriListele(klasorler);
        if (!klasorler.isEmpty()) klasorler.removeFirst();
        if (!klasorler.contains(buYil)) klasorler << buYil;

        // Which files hold him, and his rows in each, in one read a file.
        for (const QString& yil : klasorler) {
            NumaraYuklemesi::Dosya f;
            f.yil = yil;
            f.arsiv = yil == buYil && arsiv;
            const QString yol = yolu(f);
            if (!QFileInfo(yol).isFile()) continue;
            acilan = f.adi();
            db::Database v = db::Database::open(yol);
            if (!v.tableExists(QStringLiteral("OgrenciGenel"))) continue;
            db::Transaction okuma(v, db::Transaction::Read);
            QList<qint64> nolar;
            {
                db::Recordset rs =
                    v.query(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=? "
                                           "AND TRIM(Ogr_Adi)=? AND TRIM(Ogr_Soyadi)=?"),
                            {eski.okulNo, eski.adi, eski.soyadi});
                for (; !rs.eof(); rs.moveNext()) nolar << rs.fields(0).asInt();
            }
            for (const qint64 no : std::as_const(nolar)) {
                if (no == eskiNo)
                    f.numaraDegisir = true;
                else if (yil != buYil)
                    f.adDegisir << no;
                else
                    continue;
                f.genel.oku(v, {no});
            }
            if (f.numaraDegisir && v.tableExists(QStringLiteral("OgrenciKonaklik")))
                f.konaklikVar = f.konaklik.oku(v, {eskiNo});
            okuma.commit();
            if (f.numaraDegisir || !f.adDegisir.isEmpty()) dosyalar.push_back(std::move(f));
        }
    } catch (const db::Error& e) {
        qWarning("Numara değiştirme: %s: (%d) %s", qUtf8Printable(acilan), e.number(), qUtf8Printable(e.description()));
        s.bildirim = red(reddet(QStringLiteral("%1 dosyası açılamadı ya da okunamadı.").arg(acilan)),
                         core::KayitTuru::Reddedildi);
        return false;
    } catch (const sys::SysError&) {
        s.bildirim = red(reddet(QStringLiteral("%1 dosyası açılamadı.").arg(acilan)), core::KayitTuru::Reddedildi);
        return false;
    }
    if (dosyalar.isEmpty()) {
        s.bildirim = red(reddet(QStringLiteral("Öğrenci hiçbir yıl dosyasında bulunamadı.")), core::KayitTuru::Gitmis);
        return false;
    }
    y.no = eskiNo;
    y.okulNo = eski.okulNo;
    y.adi = eski.adi;
    y.soyadi = eski.soyadi;
    y.dosyalar = std::move(dosyalar);
    return true;
}

DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(qint64 eskiNo, const OgrenciKimligi& yeni)
{
    DegistirmeSonucu s;
    NumaraYuklemesi y;
    if (!NumaraYukle(eskiNo, y, s)) return s;
    return Ogrenci_TumBilgileri_Degistir(y, yeni, {});
}

DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(NumaraYuklemesi& y, const OgrenciKimligi& yeni,
                                               const core::DegisiklikSorucu& sor)
{
    return Ogrenci_TumBilgileri_Degistir(y, gorunum(y), yeni, sor);
}

namespace {

// A question the save of a later file would ask while the earlier files'
// write locks are held: no box is shown then. The run is taken back, the
// clerk is asked with nothing locked, and the run starts again with the
// answer.
struct SoruGerek {
    QString anahtar;
    QList<core::DegisenAlan> alanlar;
};

// A file that could not be opened, written or committed in the run: the
// sentence when nothing changed (the panel keeps what was typed), and the
// one when later years committed before it failed.
struct DosyaHatasi {
    QString mesaj;
    QString yarimMesaj;
};

// What a change that went through says: the remarks when there are any,
// else what was changed, and in how many year files.
core::KayitBildirimi yapildi(const DegistirmeSonucu& s, const QString& uyari)
{
    core::KayitBildirimi b;
    if (!uyari.isEmpty()) {
        b = core::KayitBildirimi::Kaydedildi(uyari);
        b.stil = sys::vbOKOnly | sys::vbExclamation;
    } else if (s.degisenYillar.isEmpty()) {
        b = core::KayitBildirimi::Kaydedildi(
            QStringLiteral("Öğrencinin bilgilerinde değişiklik yok; hiçbir yıl dosyası değiştirilmedi."));
    } else {
        b = core::KayitBildirimi::Kaydedildi(QStringLiteral("Öğrencinin bilgileri %1 yıl dosyasında değiştirildi: %2.")
                                                 .arg(s.degisenYillar.size())
                                                 .arg(s.degisenYillar.join(QStringLiteral(", "))));
    }
    // Nothing of the clerk's written (every value kept on "Hayır", or
    // nothing to change) is told as such, never as a change.
    b.tur = s.degisenYillar.isEmpty() ? core::KayitTuru::Degismedi : core::KayitTuru::Kaydedildi;
    return b;
}

// The same question again (same file, fields and values) takes the answer
// given before.
QString soruAnahtari(int dosya, const QList<core::DegisenAlan>& alanlar)
{
    QString k = QString::number(dosya);
    for (const core::DegisenAlan& a : alanlar) k += u'\x1f' + a.ad + u'\x1e' + a.kayitli + u'\x1e' + a.ekrandaki;
    return k;
}

// One file of the run: its plan, and how its save ended.
struct Adim {
    NumaraYuklemesi::Dosya* f = nullptr;
    bool gecerli = false;                  // the current year's file
    core::KayitPlani plan;
    QList<qint64> kayitNolari;             // the number each record of the plan had when loaded
    core::KayitSonucu sonuc;
    bool yazildi = false;                  // its changes are committed
};

// The places that follow the number in `f` by a statement, inside its
// write; each must be free of the new number there. The boarding and
// general rows move through the plan, each onto a number no row held at
// the write.
void numaraTablolariniTasi(db::Database& d, const NumaraYuklemesi::Dosya& f, qint64 eskiNo, qint64 yeniNo,
                           bool gecerli)
{
    for (const NumaraYeri& y : numaraYerleri()) {
        const bool plandan = y.tablo == f.genel.tablo() || (y.tablo == f.konaklik.tablo() && f.konaklikVar);
        if (plandan) continue;
        if (yerdeVar(d, y, yeniNo)) throw YazimReddi{numaraAlinmis(f, yeniNo, gecerli)};
        if (y.ana || !d.tableExists(y.tablo)) continue;
        d.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %2=?").arg(y.tablo, y.kolon), {yeniNo, eskiNo},
                  db::FailOnError);
    }
}

DosyaHatasi dosyaHatasi(const NumaraYuklemesi::Dosya& f, const db::Error& e)
{
    qWarning("Numara değiştirme: %s: (%d) %s", qUtf8Printable(f.adi()), e.number(), qUtf8Printable(e.description()));
    if (!core::MesgulMu(e)) {
        const QString m = QStringLiteral("%1 dosyasına yazılamadı.").arg(f.adi());
        return {m, m};
    }
    // The other file of the year, held by the write, when it is the busy one.
    const QString dosya = dynamic_cast<const core::DosyaHatasi*>(&e) ? dosyaAdi(f.yil, !f.arsiv) : f.adi();
    return {core::MesgulMesaji(dosya),
            QStringLiteral("%1 dosyası başka bir yerden kullanıldığı için değiştirilemedi.").arg(dosya)};
}

// One change over every file it writes: checked, written together, said.
class Degisim {
public:
    Degisim(NumaraYuklemesi& y, const Secim& secim, const core::DegisiklikSorucu& sor)
        : y_(y), secim_(secim), sor_(sor), eski_{y.no, y.okulNo, y.adi, y.soyadi}, yeni_(sonraki(eski_, secim)),
          buYil_(core::oturum().OgretimYili.trimmed()), arsiv_(arsivModu()), numaraDegisir_(yeni_.no != eski_.no),
          alanDegisir_(secim.okulNo || secim.adi || secim.soyadi)
    {
        // The files the change writes: where he is renumbered, and where a
        // school number or name the clerk changed stands.
        for (NumaraYuklemesi::Dosya& f : y.dosyalar)
            if ((numaraDegisir_ && f.numaraDegisir) || alanDegisir_) dosyalar_ << &f;
    }

    // Nothing to write anywhere.
    bool bos() const { return dosyalar_.isEmpty(); }
    qint64 eskiNo() const { return eski_.no; }

    // Every file checked before any is written: the student still as
    // loaded in each, and the new values free. The refusal, or nothing.
    std::optional<core::KayitBildirimi> denetle()
    {
        QString acilan;
        try {
            for (const NumaraYuklemesi::Dosya* f : std::as_const(dosyalar_)) {
                acilan = f->adi();
                if (auto r = denetle(*f, acilan)) return r;
            }
        } catch (const db::Error& e) {
            qWarning("Numara değiştirme: %s: (%d) %s", qUtf8Printable(acilan), e.number(),
                     qUtf8Printable(e.description()));
            return red(reddet(QStringLiteral("%1 dosyası açılamadı ya da okunamadı.").arg(acilan)),
                       core::KayitTuru::Reddedildi);
        } catch (const sys::SysError&) {
            return red(reddet(QStringLiteral("%1 dosyası açılamadı.").arg(acilan)), core::KayitTuru::Reddedildi);
        }
        return std::nullopt;
    }

    // The files are written one inside the other (yaz); a question a later
    // file meets takes the run back, is asked with nothing locked, and the
    // run starts again with the answer. A run that keeps meeting new ones
    // (another copy changing the rows all along) gives up.
    void calistir()
    {
        const int n = int(dosyalar_.size());
        for (int tur = 0;; ++tur) {
            if (tur == 2 * n + 2) {
                durdu_ = core::TekrarDegistiMesaji();
                durduTur_ = core::KayitTuru::TekrarDegisti;
                return;
            }
            adimlar_ = QVector<Adim>(n);
            for (int i = 0; i < n; ++i) {
                adimlar_[i].f = dosyalar_[i];
                adimlar_[i].gecerli = dosyalar_[i]->yil == buYil_;
                planKur(adimlar_[i]);
            }
            try {
                yaz(0);
                return;
            } catch (const SoruGerek& soru) {
                cevaplar_.insert(soru.anahtar, sor_(soru.alanlar));
            } catch (const YazimReddi& r) {
                durdu_ = r.mesaj;
                durduTur_ = r.tur;
                return;
            } catch (const DosyaHatasi& h) {
                durdu_ = h.mesaj;
                durduYarim_ = h.yarimMesaj;
                return;
            }
        }
    }

    // What the run came to, the photos renamed with the number.
    DegistirmeSonucu sonuc();

private:
    QList<qint64> kendi(const NumaraYuklemesi::Dosya& f, qint64 no) const
    {
        QList<qint64> l = f.adDegisir;
        if (f.numaraDegisir) l << no;
        return l;
    }
    std::optional<core::KayitBildirimi> denetle(const NumaraYuklemesi::Dosya& f, QString& acilan);
    void planKur(Adim& a);
    core::DegisiklikSorucu sorucu(int i);
    void yaz(int i);

    NumaraYuklemesi& y_;
    const Secim& secim_;
    const core::DegisiklikSorucu& sor_;
    const Kimlik eski_, yeni_;
    const QString buYil_;
    const bool arsiv_, numaraDegisir_, alanDegisir_;
    QVector<NumaraYuklemesi::Dosya*> dosyalar_;
    QVector<Adim> adimlar_;
    QHash<QString, bool> cevaplar_;   // the clerk's answers, by question: never asked twice
    QString durdu_;                   // why the run stopped
    QString durduYarim_;              // ... said after later years committed
    core::KayitTuru durduTur_ = core::KayitTuru::Reddedildi;
};

std::optional<core::KayitBildirimi> Degisim::denetle(const NumaraYuklemesi::Dosya& f, QString& acilan)
{
    const QString yol = yolu(f);
    if (!QFileInfo(yol).isFile())
        return red(reddet(QStringLiteral("%1 dosyası bulunamadı.").arg(f.adi())), core::KayitTuru::Reddedildi);
    db::Database v = db::Database::open(yol);
    db::Transaction okuma(v, db::Transaction::Read);
    QList<std::pair<const core::YuklenenDegerler*, qint64>> satirlar;
    if (f.numaraDegisir) satirlar.append({&f.genel, eski_.no});
    if (f.konaklikVar) satirlar.append({&f.konaklik, eski_.no});
    for (const qint64 no : f.adDegisir) satirlar.append({&f.genel, no});
    for (const auto& [yuklenen, no] : std::as_const(satirlar))
        if (!halaKayitli(v, *yuklenen, no))
            return red(reddet(gitmisMesaji(f, no, kimDosyada(f, ogrenciAdi(no, eski_.adi, eski_.soyadi)))),
                       core::KayitTuru::Gitmis);
    const bool gecerli = f.yil == buYil_;
    if (QString m = mukerrerDenetle(v, f, eski_, yeni_, gecerli, kendi(f, eski_.no), true); !m.isEmpty())
        return red(gecerli && m == NumaraKullaniliyorMesaji() ? m : reddet(m), core::KayitTuru::Eklenmis);
    okuma.commit();
    if (!gecerli || !f.numaraDegisir || !numaraDegisir_) return std::nullopt;
    // The other file of the year: a number the save would refuse. Checked
    // again inside the write.
    const QString diger = core::YilDbYolu(bayrak(!arsiv_), buYil_);
    if (!QFileInfo(diger).isFile()) return std::nullopt;
    acilan = dosyaAdi(buYil_, !arsiv_);
    db::Database d = db::Database::open(diger);
    if (numaraKullaniliyor(d, yeni_.no, true))
        return red(reddet(arsiv_ ? NormalArsivdeNumaraVarMesaji() : ArsivdeNumaraVarMesaji()), core::KayitTuru::Eklenmis);
    return std::nullopt;
}

// A file's plan: only what the clerk changed, each row only while it is
// the one loaded; the new values are checked again under the write lock.
void Degisim::planKur(Adim& a)
{
    NumaraYuklemesi::Dosya& f = *a.f;
    const auto alanlar = [&](const QString& kim) {
        QList<core::YazilacakAlan> l;
        if (secim_.okulNo)
            l.append({QStringLiteral("Ogr_Numarasi"), db::Value(yeni_.okulNo), QStringLiteral("%1, Okul No").arg(kim)});
        if (secim_.adi) l.append({QStringLiteral("Ogr_Adi"), db::Value(yeni_.adi), QStringLiteral("%1, Adı").arg(kim)});
        if (secim_.soyadi)
            l.append({QStringLiteral("Ogr_Soyadi"), db::Value(yeni_.soyadi), QStringLiteral("%1, Soyadı").arg(kim)});
        return l;
    };
    // Each record: the rows loaded, the number they are loaded under,
    // whether it takes the new number, whether it writes the fields (the
    // boarding row carries none of them).
    const auto ekle = [&](core::YuklenenDegerler* yuklenen, qint64 no, bool tasinir, bool alanli) {
        const QString kim = kimDosyada(f, ogrenciAdi(no, eski_.adi, eski_.soyadi));
        core::PlanKaydi k{yuklenen, {no}, alanli ? alanlar(kim) : QList<core::YazilacakAlan>(),
                          core::PlanKaydi::Duzenle, {}, kim};
        if (tasinir) k.yeniAnahtar = {yeni_.no};
        a.plan.ekle(std::move(k));
        a.kayitNolari << no;
    };
    if (f.numaraDegisir) {
        if (numaraDegisir_ && f.konaklikVar) ekle(&f.konaklik, eski_.no, true, false);
        ekle(&f.genel, eski_.no, numaraDegisir_, true);
    }
    if (alanDegisir_)
        for (const qint64 no : std::as_const(f.adDegisir)) ekle(&f.genel, no, false, true);
}

// The clerk's answer to a file's question: the first file's plan asks
// before any file is locked; a later one's would ask under the earlier
// files' locks, and takes the run back instead.
core::DegisiklikSorucu Degisim::sorucu(int i)
{
    return [this, i](const QList<core::DegisenAlan>& alanlar) {
        if (!sor_) return false;   // nobody to ask: "Hayır"
        const QString anahtar = soruAnahtari(i, alanlar);
        if (const auto c = cevaplar_.constFind(anahtar); c != cevaplar_.cend()) return *c;
        if (i > 0) throw SoruGerek{anahtar, alanlar};
        const bool cevap = sor_(alanlar);
        cevaplar_.insert(anahtar, cevap);
        return cevap;
    };
}

// File i's plan writes its rows, then, still holding its write lock, the
// next file's plan runs; each commits once every later file has. A failure
// anywhere before the commits takes back every file.
void Degisim::yaz(int i)
{
    Adim& a = adimlar_[i];
    const NumaraYuklemesi::Dosya& f = *a.f;
    // The other file of the current year, held by this file's write: a
    // number moved or registered there meanwhile is seen.
    NumaraKurali* numaralar = nullptr;
    a.plan.ekYazim(
        [&, i](db::Database& d) {
            if (numaraDegisir_) {
                if (numaralar && !numaralar->digerDosyada(yeni_.no).isEmpty())
                    throw YazimReddi{numaralar->digerDosyadaMesaji()};
                if (f.numaraDegisir) numaraTablolariniTasi(d, f, eski_.no, yeni_.no, a.gecerli);
                if (QString m = mukerrerDenetle(d, f, eski_, yeni_, a.gecerli, kendi(f, yeni_.no), false); !m.isEmpty())
                    throw YazimReddi{m};
            }
            if (i + 1 < adimlar_.size()) yaz(i + 1);
        },
        core::KayitPlani::EkYazimZamani::HerZaman);
    try {
        db::Database v = db::Database::open(yolu(f));
        std::optional<NumaraKurali> kural;
        if (a.gecerli && f.numaraDegisir && numaraDegisir_) {
            numaralar = &kural.emplace(v, f.arsiv, f.yil);
            a.plan.yazimlaTut([numaralar] { return numaralar->tut(); });
        }
        a.sonuc = a.plan.kaydet(v, sorucu(i));
    } catch (const db::Error& e) {
        throw dosyaHatasi(f, e);
    } catch (const sys::SysError&) {
        const QString m = QStringLiteral("%1 dosyası açılamadı.").arg(f.adi());
        throw DosyaHatasi{m, m};
    }
    core::KayitBildirimi b = a.sonuc.bildirim(a.plan);
    if (!b.kaydedildi) {
        // This file's words for what the plan found: the student moved to
        // the archive is named so, a number taken by its sentence.
        if (b.tur == core::KayitTuru::Gitmis)
            b.metin = gitmisMesaji(f, a.kayitNolari.value(a.sonuc.kayit, eski_.no), a.plan.kayit(a.sonuc.kayit).ad);
        else if (b.tur == core::KayitTuru::Eklenmis)
            b.metin = numaraAlinmis(f, yeni_.no, a.gecerli);
        throw YazimReddi{b.metin, b.tur};
    }
    a.yazildi = b.tur == core::KayitTuru::Kaydedildi;
}

DegistirmeSonucu Degisim::sonuc()
{
    DegistirmeSonucu s;
    QStringList fotografHatalari;
    for (const Adim& a : std::as_const(adimlar_)) {
        const NumaraYuklemesi::Dosya& f = *a.f;
        if (!a.yazildi) {
            if (!durdu_.isEmpty()) s.degismeyenYillar << f.adi();
            continue;
        }
        s.degisenYillar << f.adi();
        s.hayirIleKalan += a.sonuc.hayirIleKalan;
        if (a.gecerli) s.gecerliYilDegisti = true;
        if (f.numaraDegisir && numaraDegisir_) {
            s.numarasiDegisenler.push_back({f.yil, f.arsiv, eski_.no, yeni_.no});
            QString h;
            if (!FotografAktar(eski_.no, yeni_.no, f.yil, f.yil, bayrak(f.arsiv), bayrak(f.arsiv), true, &h))
                fotografHatalari << h;
        }
    }
    QStringList satirlar;
    if (!durdu_.isEmpty()) {
        if (s.degisenYillar.isEmpty())
            satirlar << durdu_ + QStringLiteral(" Hiçbir yıl dosyası değiştirilmedi.");
        else
            satirlar << (durduYarim_.isEmpty() ? durdu_ : durduYarim_)
                            + QStringLiteral("\nÖğrencinin bilgileri değiştirilen yıllar: %1. Değiştirilemeyen yıllar: %2.")
                                  .arg(yillar(s.degisenYillar), yillar(s.degismeyenYillar));
    }
    s.yeniNo = s.gecerliYilDegisti ? yeni_.no : eski_.no;
    if (s.hayirIleKalan > 0)
        satirlar << QStringLiteral("Başka bir yerden değiştirilen %1 bilgi kayıtlı değeriyle bırakıldı.").arg(s.hayirIleKalan);
    if (!fotografHatalari.isEmpty())
        satirlar << QStringLiteral("Fotoğraf yeni numarayla adlandırılamadı: ") + fotografHatalari.join(u'\n');
    const QString mesaj = satirlar.join(u'\n');
    if (durdu_.isEmpty()) {
        s.bildirim = yapildi(s, mesaj);
    } else if (s.degisenYillar.isEmpty()) {
        s.bildirim = red(mesaj, durduTur_);
    } else {
        // Later years committed, then an earlier file failed: the change
        // stands where it was made, and the years are named.
        s.bildirim = yapildi(s, mesaj);
        s.bildirim.stil = sys::vbOKOnly | sys::vbCritical;
    }
    // What was loaded no longer names the student: the panel loads again.
    if (!s.degisenYillar.isEmpty()) y_ = NumaraYuklemesi();
    return s;
}

}  // namespace

DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(NumaraYuklemesi& y, const OgrenciKimligi& gosterilen,
                                               const OgrenciKimligi& yeniKutular, const core::DegisiklikSorucu& sor)
{
    DegistirmeSonucu s;
    Secim secim;
    if (const QString m = kutulariOku(gosterilen, yeniKutular, secim); !m.isEmpty()) {
        s.bildirim = red(m, core::KayitTuru::Reddedildi);
        return s;
    }
    if (y.no == 0 || y.dosyalar.isEmpty()) {
        s.bildirim = red(reddet(QStringLiteral("Öğrenci hiçbir yıl dosyasında bulunamadı.")), core::KayitTuru::Gitmis);
        return s;
    }
    Degisim d(y, secim, sor);
    if (d.bos()) {
        s.yeniNo = d.eskiNo();
        s.bildirim = yapildi(s, {});
        return s;
    }
    if (auto r = d.denetle()) {
        s.bildirim = *r;
        return s;
    }
    d.calistir();
    return d.sonuc();
}

NumaraPaneliAcilisi NumaraPaneliAc(const KomutBaglami& b)
{
    NumaraPaneliAcilisi a;
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return a;
    if (core::Val(core::oturum().MaxKalisYili) < 1) {
        sys::msgBox(kMaxKalisYiliMesaji.toString(), sys::vbOKOnly, sys::programTitle(), b.sahip);
        return a;
    }
    if (const QString m = GecerliOgrenciDenetle(b); !m.isEmpty()) {
        sys::msgBox(m, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), b.sahip);
        return a;
    }
    DegistirmeSonucu okuma;
    if (!NumaraYukle(b.yukluNo, a.yukleme, okuma)) {
        sys::msgBox(QStringLiteral("%1 konaklik numaralı öğrencinin kaydı okunamadı.").arg(b.yukluNo),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), b.sahip);
        return a;
    }
    a.acildi = true;
    a.kayitli = gorunum(a.yukleme);
    return a;
}

DegistirmeSonucu NumaraDegistir(const KomutBaglami& b, const OgrenciKimligi& gosterilen, const OgrenciKimligi& yeni,
                                const core::DegisiklikSorucu& sor, NumaraYuklemesi* yukleme)
{
    DegistirmeSonucu s;
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return s;
    if (const QString m = GecerliOgrenciDenetle(b); !m.isEmpty()) {
        s.bildirim = red(m, core::KayitTuru::Reddedildi);
        return s;
    }
    // What the panel loaded, unless it was of another student.
    NumaraYuklemesi simdi;
    NumaraYuklemesi& y = yukleme && yukleme->no == b.yukluNo ? *yukleme : simdi;
    Secim secim;
    // The boxes before any file.
    if (const QString m = kutulariOku(gosterilen, yeni, secim); !m.isEmpty()) {
        s.bildirim = red(m, core::KayitTuru::Reddedildi);
        return s;
    }
    if (y.no == b.yukluNo || NumaraYukle(b.yukluNo, y, s)) s = Ogrenci_TumBilgileri_Degistir(y, gosterilen, yeni, sor);
    return s;
}

}  // namespace students
