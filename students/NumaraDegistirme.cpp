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

QString dosyaAdi(const QString& yil, bool arsiv)
{
    return QStringLiteral("%1 (%2)").arg(yil, arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB"));
}

QString ogrenciAdi(qint64 no, const QString& adi, const QString& soyadi)
{
    return QStringLiteral("%1 %2 (%3)").arg(adi, soyadi).arg(no);
}

QString yolu(const NumaraYuklemesi::Dosya& f) { return core::YilDbYolu(bayrak(f.arsiv), f.yil); }

// A refusal raised inside a file's write, under its write lock: the
// transaction rolls back and the run stops with the sentence.
struct YazimReddi {
    QString mesaj;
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
                s.durum = DegistirmeDurumu::Bulunamadi;
                s.mesaj = QStringLiteral("%1 konaklik numaralı öğrenci %2 dosyasında bulunamadı. Hiçbir yıl dosyası "
                                         "değiştirilmedi.")
                              .arg(QString::number(eskiNo), acilan);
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
        s.mesaj = reddet(QStringLiteral("%1 dosyası açılamadı ya da okunamadı.").arg(acilan));
        return false;
    } catch (const sys::SysError&) {
        s.mesaj = reddet(QStringLiteral("%1 dosyası açılamadı.").arg(acilan));
        return false;
    }
    if (dosyalar.isEmpty()) {
        s.durum = DegistirmeDurumu::Bulunamadi;
        s.mesaj = reddet(QStringLiteral("Öğrenci hiçbir yıl dosyasında bulunamadı."));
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
    Kimlik k;
    s.mesaj = yeniDegerleriOku(yeni, k);
    if (!s.mesaj.isEmpty()) return s;
    NumaraYuklemesi y;
    if (!NumaraYukle(eskiNo, y, s)) return s;
    return Ogrenci_TumBilgileri_Degistir(y, yeni, {});
}

DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(NumaraYuklemesi& y, const OgrenciKimligi& yeniKutular,
                                               const core::DegisiklikSorucu& sor)
{
    DegistirmeSonucu s;
    Kimlik yeni;
    s.mesaj = yeniDegerleriOku(yeniKutular, yeni);
    if (!s.mesaj.isEmpty()) return s;
    if (y.no == 0 || y.dosyalar.isEmpty()) {
        s.durum = DegistirmeDurumu::Bulunamadi;
        s.mesaj = reddet(QStringLiteral("Öğrenci hiçbir yıl dosyasında bulunamadı."));
        return s;
    }
    const Kimlik eski{y.no, y.okulNo, y.adi, y.soyadi};
    const QString buYil = core::oturum().OgretimYili.trimmed();
    const bool arsiv = arsivModu();
    const bool numaraDegisir = yeni.no != eski.no;
    const auto kendi = [&](const NumaraYuklemesi::Dosya& f, qint64 no) {
        QList<qint64> l = f.adDegisir;
        if (f.numaraDegisir) l << no;
        return l;
    };

    // Every file is checked before any is written: the student still as
    // loaded in each, and the new values free.
    QString acilan;
    try {
        for (const NumaraYuklemesi::Dosya& f : std::as_const(y.dosyalar)) {
            acilan = f.adi();
            const QString yol = yolu(f);
            if (!QFileInfo(yol).isFile()) {
                s.mesaj = reddet(QStringLiteral("%1 dosyası bulunamadı.").arg(f.adi()));
                return s;
            }
            db::Database v = db::Database::open(yol);
            db::Transaction okuma(v, db::Transaction::Read);
            QList<std::pair<const core::YuklenenDegerler*, qint64>> satirlar;
            if (f.numaraDegisir) satirlar.append({&f.genel, eski.no});
            if (f.konaklikVar) satirlar.append({&f.konaklik, eski.no});
            for (const qint64 no : f.adDegisir) satirlar.append({&f.genel, no});
            for (const auto& [yuklenen, no] : std::as_const(satirlar))
                if (!halaKayitli(v, *yuklenen, no)) {
                    okuma.commit();
                    s.mesaj = reddet(gitmisMesaji(f, no, kimDosyada(f, ogrenciAdi(no, eski.adi, eski.soyadi))));
                    return s;
                }
            const bool gecerli = f.yil == buYil;
            QString m = mukerrerDenetle(v, f, eski, yeni, gecerli, kendi(f, eski.no), true);
            okuma.commit();
            if (!m.isEmpty()) {
                s.mesaj = gecerli && m == NumaraKullaniliyorMesaji() ? m : reddet(m);
                return s;
            }
            if (gecerli && f.numaraDegisir && numaraDegisir) {
                // The other file of the year: a number the save would refuse.
                // Another file cannot share this file's transaction: it is
                // checked here only.
                const QString diger = core::YilDbYolu(bayrak(!arsiv), buYil);
                if (QFileInfo(diger).isFile()) {
                    acilan = dosyaAdi(buYil, !arsiv);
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
    } catch (const sys::SysError&) {
        s.mesaj = reddet(QStringLiteral("%1 dosyası açılamadı.").arg(acilan));
        return s;
    }

    // Then each file in its own short transaction, through the save plan:
    // only what changes, each row only while it is the one loaded; the new
    // values are checked again under the write lock.
    QStringList fotografHatalari;
    bool yazildi = false;
    for (int i = 0; i < y.dosyalar.size(); ++i) {
        NumaraYuklemesi::Dosya& f = y.dosyalar[i];
        const bool gecerli = f.yil == buYil;
        const QString ogrenci = ogrenciAdi(eski.no, eski.adi, eski.soyadi);
        core::KayitPlani plan;
        QList<qint64> kayitNolari;   // the number each record of the plan had when loaded
        const auto alanlar = [&](const QString& kim) {
            return QList<core::YazilacakAlan>{
                {QStringLiteral("Ogr_Numarasi"), db::Value(yeni.okulNo), QStringLiteral("%1, Okul No").arg(kim)},
                {QStringLiteral("Ogr_Adi"), db::Value(yeni.adi), QStringLiteral("%1, Adı").arg(kim)},
                {QStringLiteral("Ogr_Soyadi"), db::Value(yeni.soyadi), QStringLiteral("%1, Soyadı").arg(kim)}};
        };
        if (f.numaraDegisir) {
            const QString kim = kimDosyada(f, ogrenci);
            if (numaraDegisir && f.konaklikVar) {
                core::PlanKaydi k{&f.konaklik, {eski.no}, {}, core::PlanKaydi::Duzenle, {}, kim};
                k.yeniAnahtar = {yeni.no};
                plan.ekle(std::move(k));
                kayitNolari << eski.no;
            }
            core::PlanKaydi k{&f.genel, {eski.no}, alanlar(kim), core::PlanKaydi::Duzenle, {}, kim};
            if (numaraDegisir) k.yeniAnahtar = {yeni.no};
            plan.ekle(std::move(k));
            kayitNolari << eski.no;
        }
        for (const qint64 no : std::as_const(f.adDegisir)) {
            const QString kim = kimDosyada(f, ogrenciAdi(no, eski.adi, eski.soyadi));
            plan.ekle({&f.genel, {no}, alanlar(kim), core::PlanKaydi::Duzenle, {}, kim});
            kayitNolari << no;
        }
        if (numaraDegisir)
            plan.ekYazim([&](db::Database& d) {
                if (f.numaraDegisir) {
                    // The tables that hang on the number follow it; the
                    // boarding and general rows moved above, each onto a
                    // number no row held at the write.
                    int t = 0;
                    for (const NumaraTablosu& n : OgrenciNumaraTablolari()) {
                        const int sira = t++;
                        if (sira == 1 || (sira == 0 && f.konaklikVar)) continue;
                        if (!d.tableExists(n.tablo)) continue;
                        if (!d.scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %2=?").arg(n.tablo, n.kolon), {yeni.no})
                                 .isNull())
                            throw YazimReddi{numaraAlinmis(f, yeni.no, gecerli)};
                        if (sira == 0) continue;
                        d.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %2=?").arg(n.tablo, n.kolon),
                                  {yeni.no, eski.no}, db::FailOnError);
                    }
                }
                if (QString m = mukerrerDenetle(d, f, eski, yeni, gecerli, kendi(f, yeni.no), false); !m.isEmpty())
                    throw YazimReddi{m};
            });

        QString durdu;  // why the run stops at this file
        core::KayitSonucu r;
        try {
            db::Database v = db::Database::open(yolu(f));
            r = plan.kaydet(v, sor);
        } catch (const YazimReddi& red) {
            durdu = red.mesaj;
        } catch (const db::Error& e) {
            qWarning("Numara değiştirme: %s: (%d) %s", qUtf8Printable(f.adi()), e.number(), qUtf8Printable(e.description()));
            durdu = core::MesgulMu(e) ? core::MesgulMesaji(f.arsiv ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB"))
                                      : QStringLiteral("%1 dosyasına yazılamadı.").arg(f.adi());
        } catch (const sys::SysError&) {
            durdu = QStringLiteral("%1 dosyası açılamadı.").arg(f.adi());
        }
        if (durdu.isEmpty()) switch (r.tur) {
            case core::KayitSonucu::Gitmis:
                durdu = gitmisMesaji(f, kayitNolari.value(r.kayit, eski.no), plan.kayit(r.kayit).ad);
                break;
            case core::KayitSonucu::Eklenmis:
                durdu = numaraAlinmis(f, yeni.no, gecerli);
                break;
            case core::KayitSonucu::TekrarDegisti:
                durdu = core::TekrarDegistiMesaji();
                break;
            case core::KayitSonucu::Kaydedildi:
            case core::KayitSonucu::Degismedi:
                break;
            }
        if (!durdu.isEmpty()) {
            for (int j = i; j < y.dosyalar.size(); ++j) s.degismeyenYillar << y.dosyalar.at(j).adi();
            s.durum = s.degisenYillar.isEmpty() ? DegistirmeDurumu::Reddedildi : DegistirmeDurumu::Yarim;
            s.mesaj = durdu;
            if (!s.degisenYillar.isEmpty())
                s.mesaj += QStringLiteral("\nÖğrencinin bilgileri değiştirilen yıllar: %1. Değiştirilemeyen yıllar: %2.")
                               .arg(yillar(s.degisenYillar), yillar(s.degismeyenYillar));
            else
                s.mesaj += QStringLiteral(" Hiçbir yıl dosyası değiştirilmedi.");
            break;
        }
        s.hayirIleKalan += r.hayirIleKalan;
        if (r.tur != core::KayitSonucu::Kaydedildi) continue;
        yazildi = true;
        s.degisenYillar << f.adi();
        if (gecerli) s.gecerliYilDegisti = true;
        if (f.numaraDegisir && numaraDegisir) {
            s.numarasiDegisenler.push_back({f.yil, f.arsiv, eski.no, yeni.no});
            QString h;
            if (!FotografAktar(eski.no, yeni.no, f.yil, f.yil, bayrak(f.arsiv), bayrak(f.arsiv), true, &h))
                fotografHatalari << h;
        }
    }
    if (s.degismeyenYillar.isEmpty()) s.durum = DegistirmeDurumu::Degisti;
    s.yeniNo = s.gecerliYilDegisti ? yeni.no : eski.no;
    if (s.hayirIleKalan > 0) {
        if (!s.mesaj.isEmpty()) s.mesaj += u'\n';
        s.mesaj += QStringLiteral("Başka bir yerden değiştirilen %1 bilgi kayıtlı değeriyle bırakıldı.").arg(s.hayirIleKalan);
    }
    if (!fotografHatalari.isEmpty()) {
        if (!s.mesaj.isEmpty()) s.mesaj += u'\n';
        s.mesaj += QStringLiteral("Fotoğraf yeni numarayla adlandırılamadı: ") + fotografHatalari.join(u'\n');
    }
    // What was loaded no longer names the student: the panel loads again.
    if (yazildi) y = NumaraYuklemesi();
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
    DegistirmeSonucu okuma;
    if (!NumaraYukle(b.yukluNo, a.yukleme, okuma)) {
        sys::msgBox(QStringLiteral("%1 konaklik numaralı öğrencinin kaydı okunamadı.").arg(b.yukluNo),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), b.sahip);
        return a;
    }
    const NumaraYuklemesi& k = a.yukleme;
    a.acildi = true;
    a.eski = {QString::number(k.no), QString::number(k.okulNo), k.adi, k.soyadi};
    a.yeni = {formdaki.konaklikNo.trimmed(), formdaki.okulNo.trimmed(), formdaki.adi.trimmed(),
              formdaki.soyadi.trimmed()};
    return a;
}

DegistirmeSonucu NumaraDegistir(const KomutBaglami& b, const OgrenciKimligi& yeni, const core::DegisiklikSorucu& sor,
                                NumaraYuklemesi* yukleme)
{
    DegistirmeSonucu s;
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return s;
    if (const QString m = GecerliOgrenciDenetle(b); !m.isEmpty()) {
        s.mesaj = m;
    } else {
        // What the panel loaded, unless it was of another student.
        NumaraYuklemesi simdi;
        NumaraYuklemesi& y = yukleme && yukleme->no == b.yukluNo ? *yukleme : simdi;
        Kimlik okunan;
        s.mesaj = yeniDegerleriOku(yeni, okunan);   // the boxes before any file
        if (s.mesaj.isEmpty() && (y.no == b.yukluNo || NumaraYukle(b.yukluNo, y, s)))
            s = Ogrenci_TumBilgileri_Degistir(y, yeni, sor);
    }
    if (!s.mesaj.isEmpty()) {
        const int simge = s.durum == DegistirmeDurumu::Degisti ? sys::vbExclamation : sys::vbCritical;
        sys::msgBox(s.mesaj, sys::vbOKOnly | simge, sys::programTitle(), b.sahip);
    } else if (s.durum == DegistirmeDurumu::Degisti && s.degisenYillar.isEmpty()) {
        sys::msgBox(QStringLiteral("Öğrencinin bilgilerinde değişiklik yok; hiçbir yıl dosyası değiştirilmedi."),
                    sys::vbOKOnly | sys::vbInformation, sys::programTitle(), b.sahip);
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
