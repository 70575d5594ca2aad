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
#include "students/OgrenciServisi.h"

#include <QFileInfo>

#include <vector>

namespace students {

namespace {

struct Kimlik {
    qint64 no = 0;
    qint64 okulNo = 0;
    QString adi;
    QString soyadi;
};

// One file that holds the student, with what changes in it.
struct YilDosyasi {
    QString yil;
    bool arsiv = false;
    db::Database v;
    bool numaraDegisir = false;   // his general row carries the old boarding number here
    QList<qint64> adDegisir;      // general rows of his under another boarding number
    QString adi() const
    {
        return QStringLiteral("%1 (%2)").arg(yil, arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB"));
    }
};

bool arsivModu() { return core::oturum().ArsivTuru == QStringLiteral("A"); }
QString bayrak(bool arsiv) { return arsiv ? QStringLiteral("A") : QString(); }

// The new values as typed; "" or the message naming the box.
QString yeniDegerleriOku(const OgrenciKimligi& yeni, Kimlik& k)
{
    if (!TamSayiOku(yeni.konaklikNo, k.no) || k.no < 1 || yeni.konaklikNo.trimmed().size() > kYeniNumaraUzunlugu)
        return QStringLiteral("\"Yeni Konaklik No\" alanına 0'dan büyük, en çok 8 haneli bir tamsayı giriniz.");
    if (!TamSayiOku(yeni.okulNo, k.okulNo) || k.okulNo < 1 || yeni.okulNo.trimmed().size() > kYeniNumaraUzunlugu)
        return QStringLiteral("\"Yeni Okul No\" alanına 0'dan büyük, en çok 8 haneli bir tamsayı giriniz.");
    k.adi = yeni.adi.trimmed();
    k.soyadi = yeni.soyadi.trimmed();
    if (k.adi.isEmpty() || k.adi.size() > kYeniAdUzunlugu)
        return QStringLiteral("\"Yeni Adı\" alanına en çok 20 karakterlik bir ad giriniz.");
    if (k.soyadi.isEmpty() || k.soyadi.size() > kYeniAdUzunlugu)
        return QStringLiteral("\"Yeni Soyadı\" alanına en çok 20 karakterlik bir soyadı giriniz.");
    return {};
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

// Whether any row of the file's number tables (with `yalnizAnaTablolar`
// the boarding and general rows only) carries the number.
bool numaraKullaniliyor(db::Database& v, qint64 no, bool yalnizAnaTablolar = false)
{
    int i = 0;
    for (const NumaraTablosu& n : OgrenciNumaraTablolari()) {
        if (yalnizAnaTablolar && i++ >= 2) break;
        if (!v.tableExists(n.tablo)) continue;
        if (!v.scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %2=?").arg(n.tablo, n.kolon), {no}).isNull()) return true;
    }
    return false;
}

QString reddet(const QString& neden)
{
    return neden + QStringLiteral(" Hiçbir yıl dosyası değiştirilmedi.");
}

// The duplicate test of one file that will be written, run when the
// boarding number changes: the new boarding number (where it is
// renumbered), the new school number and the new first name with surname as
// one pair, each only where it changes, against every general row that is
// not the student's own. A change of school number or names alone is no
// renumbering and runs no test.
QString mukerrerDenetle(YilDosyasi& f, const Kimlik& eski, const Kimlik& yeni, bool gecerliYil)
{
    if (yeni.no == eski.no) return {};
    if (f.numaraDegisir && numaraKullaniliyor(f.v, yeni.no)) {
        if (gecerliYil) return NumaraKullaniliyorMesaji();
        return reddet(QStringLiteral("%1 dosyasında %2 konaklik numarası başka bir öğrencide bulunuyor.")
                          .arg(f.adi(), QString::number(yeni.no)));
    }
    QList<qint64> kendi = f.adDegisir;
    if (f.numaraDegisir) kendi << eski.no;
    const QString disinda = QStringLiteral(" AND Ogr_Konaklik_No NOT IN (?)");
    if (yeni.okulNo != eski.okulNo &&
        !f.v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=?") + disinda,
                    {yeni.okulNo, kendi})
             .isNull())
        return reddet(QStringLiteral("%1 dosyasında %2 okul numarası başka bir öğrencide bulunuyor.")
                          .arg(f.adi(), QString::number(yeni.okulNo)));
    if ((yeni.adi != eski.adi || yeni.soyadi != eski.soyadi) &&
        !f.v.scalar(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE TRIM(Ogr_Adi)=? AND "
                                   "TRIM(Ogr_Soyadi)=?") +
                        disinda,
                    {yeni.adi, yeni.soyadi, kendi})
             .isNull())
        return reddet(QStringLiteral("%1 dosyasında \"%2 %3\" adlı başka bir öğrenci bulunuyor.")
                          .arg(f.adi(), yeni.adi, yeni.soyadi));
    return {};
}

// The changes of one file, in its own transaction.
void dosyayiDegistir(YilDosyasi& f, const Kimlik& eski, const Kimlik& yeni)
{
    db::Transaction tx(f.v);
    if (f.numaraDegisir) {
        if (yeni.no != eski.no)
            for (const NumaraTablosu& n : OgrenciNumaraTablolari()) {
                if (!f.v.tableExists(n.tablo)) continue;
                f.v.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %2=?").arg(n.tablo, n.kolon), {yeni.no, eski.no},
                            db::FailOnError);
            }
        f.v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Numarasi=?, Ogr_Adi=?, Ogr_Soyadi=? "
                                   "WHERE Ogr_Konaklik_No=?"),
                    {yeni.okulNo, yeni.adi, yeni.soyadi, yeni.no}, db::FailOnError);
    }
    for (qint64 no : f.adDegisir)
        f.v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Numarasi=?, Ogr_Adi=?, Ogr_Soyadi=? "
                                   "WHERE Ogr_Konaklik_No=?"),
                    {yeni.okulNo, yeni.adi, yeni.soyadi, no}, db::FailOnError);
    tx.commit();
}

QString yillar(const QStringList& l) { return l.join(QStringLiteral(", ")); }

}  // namespace

DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(qint64 eskiNo, const OgrenciKimligi& yeniKutular)
{
    DegistirmeSonucu s;
    Kimlik yeni;
    s.mesaj = yeniDegerleriOku(yeniKutular, yeni);
    if (!s.mesaj.isEmpty()) return s;

    const QString buYil = core::oturum().OgretimYili.trimmed();
    const bool arsiv = arsivModu();
    std::vector<YilDosyasi> dosyalar;
    Kimlik eski;
    QString acilan;
    try {
        // The student as the file the form works on holds him.
        acilan = QStringLiteral("%1 (%2)").arg(buYil, arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB"));
        {
            db::Database v = core::YilVeritabaniAc(bayrak(arsiv));
            if (!kayitliKimlik(v, eskiNo, eski)) {
                s.durum = DegistirmeDurumu::Bulunamadi;
                s.mesaj = QStringLiteral("%1 konaklik numaralı öğrenci %2 dosyasında bulunamadı. Hiçbir yıl dosyası "
                                         "değiştirilmedi.")
                              .arg(QString::number(eskiNo), acilan);
                return s;
            }
        }

        QStringList klasorler;
        core::YilKlasorleriListele(klasorler);
        if (!klasorler.isEmpty()) klasorler.removeFirst();
        if (!klasorler.contains(buYil)) klasorler << buYil;

        // Which files hold him, and what changes in each.
        for (const QString& yil : klasorler) {
            YilDosyasi f;
            f.yil = yil;
            f.arsiv = yil == buYil && arsiv;
            const QString yol = core::YilDbYolu(bayrak(f.arsiv), yil);
            if (!QFileInfo(yol).isFile()) continue;
            acilan = f.adi();
            f.v = db::Database::open(yol);
            if (!f.v.tableExists(QStringLiteral("OgrenciGenel"))) continue;
            db::Recordset rs = f.v.query(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=? "
                                                        "AND TRIM(Ogr_Adi)=? AND TRIM(Ogr_Soyadi)=?"),
                                         {eski.okulNo, eski.adi, eski.soyadi});
            for (; !rs.eof(); rs.moveNext()) {
                const qint64 no = rs.fields(0).asInt();
                if (no == eskiNo)
                    f.numaraDegisir = true;
                else if (yil != buYil)
                    f.adDegisir << no;
            }
            rs.close();
            if (f.numaraDegisir || !f.adDegisir.isEmpty()) dosyalar.push_back(std::move(f));
        }

        // Every file is checked before any is written.
        for (YilDosyasi& f : dosyalar) {
            acilan = f.adi();
            const bool gecerli = f.yil == buYil;
            if (QString m = mukerrerDenetle(f, eski, yeni, gecerli); !m.isEmpty()) {
                s.mesaj = m;
                return s;
            }
            if (gecerli && f.numaraDegisir && yeni.no != eski.no) {
                // The other file of the year: a number the save would refuse.
                const QString diger = core::YilDbYolu(bayrak(!arsiv), buYil);
                if (QFileInfo(diger).isFile()) {
                    acilan = QStringLiteral("%1 (%2)").arg(buYil, arsiv ? QStringLiteral("KONAKLIK.MDB") : QStringLiteral("ARSIV.MDB"));
                    db::Database d = db::Database::open(diger);
                    if (numaraKullaniliyor(d, yeni.no, true)) {
                        s.mesaj = reddet(arsiv ? NormalArsivdeNumaraVarMesaji() : ArsivdeNumaraVarMesaji());
                        return s;
                    }
                }
            }
        }
    } catch (const db::Error& e) {
        qWarning("Numara değiştirme: %s: (%d) %s", qUtf8Printable(acilan), e.number(), qUtf8Printable(e.description()));
        s.mesaj = reddet(QStringLiteral("%1 dosyası açılamadı ya da okunamadı.").arg(acilan));
        return s;
    } catch (const sys::SysError& e) {
        s.mesaj = reddet(QStringLiteral("%1 dosyası açılamadı.").arg(acilan));
        return s;
    }
    if (dosyalar.empty()) {
        s.durum = DegistirmeDurumu::Bulunamadi;
        s.mesaj = reddet(QStringLiteral("Öğrenci hiçbir yıl dosyasında bulunamadı."));
        return s;
    }

    QStringList fotografHatalari;
    for (size_t i = 0; i < dosyalar.size(); ++i) {
        YilDosyasi& f = dosyalar[i];
        try {
            dosyayiDegistir(f, eski, yeni);
        } catch (const db::Error& e) {
            qWarning("Numara değiştirme: %s: (%d) %s", qUtf8Printable(f.adi()), e.number(), qUtf8Printable(e.description()));
            for (size_t j = i; j < dosyalar.size(); ++j) s.degismeyenYillar << dosyalar[j].adi();
            s.durum = s.degisenYillar.isEmpty() ? DegistirmeDurumu::Reddedildi : DegistirmeDurumu::Yarim;
            s.mesaj = QStringLiteral("%1 dosyasına yazılamadı.").arg(f.adi());
            if (!s.degisenYillar.isEmpty())
                s.mesaj += QStringLiteral(" Öğrencinin bilgileri değiştirilen yıllar: %1. Değiştirilemeyen yıllar: %2.")
                               .arg(yillar(s.degisenYillar), yillar(s.degismeyenYillar));
            else
                s.mesaj += QStringLiteral(" Hiçbir yıl dosyası değiştirilmedi.");
            break;
        }
        s.degisenYillar << f.adi();
        if (f.yil == buYil) s.gecerliYilDegisti = true;
        if (f.numaraDegisir && yeni.no != eski.no) {
            s.numarasiDegisenler.push_back({f.yil, f.arsiv, eski.no, yeni.no});
            QString h;
            if (!FotografAktar(eski.no, yeni.no, f.yil, f.yil, bayrak(f.arsiv), bayrak(f.arsiv), true, &h))
                fotografHatalari << h;
        }
    }
    if (s.degismeyenYillar.isEmpty()) s.durum = DegistirmeDurumu::Degisti;
    s.yeniNo = s.gecerliYilDegisti ? yeni.no : eskiNo;
    if (!fotografHatalari.isEmpty()) {
        if (!s.mesaj.isEmpty()) s.mesaj += u'\n';
        s.mesaj += QStringLiteral("Fotoğraf yeni numarayla adlandırılamadı: ") + fotografHatalari.join(u'\n');
    }
    return s;
}

NumaraPaneliAcilisi NumaraPaneliAc(const KomutBaglami& b, const OgrenciKimligi& formdaki)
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
    Kimlik k;
    bool var = false;
    try {
        db::Database v = core::YilVeritabaniAc(bayrak(arsivModu()));
        var = kayitliKimlik(v, b.yukluNo, k);
    } catch (const std::exception&) {
        var = false;
    }
    if (!var) {
        sys::msgBox(QStringLiteral("%1 konaklik numaralı öğrencinin kaydı okunamadı.").arg(b.yukluNo),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), b.sahip);
        return a;
    }
    a.acildi = true;
    a.eski = {QString::number(k.no), QString::number(k.okulNo), k.adi, k.soyadi};
    a.yeni = {formdaki.konaklikNo.trimmed(), formdaki.okulNo.trimmed(), formdaki.adi.trimmed(),
              formdaki.soyadi.trimmed()};
    return a;
}

DegistirmeSonucu NumaraDegistir(const KomutBaglami& b, const OgrenciKimligi& yeni)
{
    DegistirmeSonucu s;
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return s;
    if (const QString m = GecerliOgrenciDenetle(b); !m.isEmpty()) {
        s.mesaj = m;
    } else {
        s = Ogrenci_TumBilgileri_Degistir(b.yukluNo, yeni);
    }
    if (!s.mesaj.isEmpty()) {
        const int simge = s.durum == DegistirmeDurumu::Degisti ? sys::vbExclamation : sys::vbCritical;
        sys::msgBox(s.mesaj, sys::vbOKOnly | simge, sys::programTitle(), b.sahip);
    } else if (s.durum == DegistirmeDurumu::Degisti) {
        // Done says what was changed, and in how many year files.
        sys::msgBox(QStringLiteral("Öğrencinin bilgileri %1 yıl dosyasında değiştirildi: %2.")
                        .arg(s.degisenYillar.size())
                        .arg(s.degisenYillar.join(QStringLiteral(", "))),
                    sys::vbOKOnly | sys::vbInformation, sys::programTitle(), b.sahip);
    }
    return s;
}

}  // namespace students
