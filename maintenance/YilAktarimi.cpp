#include "maintenance/YilAktarimi.h"

#include "core/KullanimKilidi.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/YilAktarimKaydi.h"
#include "maintenance/GeriYuklemeOturumu.h"
#include "platform/db/Database.h"
#include "platform/sys/DirEntries.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"
#include "platform/sys/TopluYerlestirme.h"
#include "students/NumaraKurali.h"
#include "students/UstYilaAktarma.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace maintenance {

namespace {

std::function<void(const QString&)>& kanca()
{
    static std::function<void(const QString&)> k;
    return k;
}

void adim(const QString& ad)
{
    if (kanca()) kanca()(ad);
}

QString metin(const db::Value& v) { return v.isNull() ? QString() : v.asString().trimmed(); }

// Years stayed as the grid shows them: the trimmed digits, else 0.
int yilSayisi(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Whether the row goes into the new year.
bool aktarilir(const YilAktarimSatiri& s, int maxYil) { return s.secili && SecilebilirMi(s.kaldigiYil, maxYil); }

// The students to be carried whose boarding numbers the next year's archive
// holds already (a roll-over done again after students left that year):
// carried, they would stand in both files of that year. "" when none (or
// no archive yet); otherwise the refusal naming them. Asked once the
// institution's files are this roll-over's alone.
QString arsivdekiNumaralar(const std::vector<YilAktarimSatiri>& satirlar, int maxYil, const QString& kaynakYolu,
                           const QString& hedefYil)
{
    if (!QFileInfo(core::YilDbYolu(QStringLiteral("A"), hedefYil)).isFile()) return {};
    db::Database k = db::Database::open(kaynakYolu, {false, true, {}});
    students::NumaraKurali numaralar(k, false, hedefYil);
    QStringList tutulan;
    for (const YilAktarimSatiri& r : satirlar)
        if (aktarilir(r, maxYil) && !numaralar.digerDosyada(r.konaklikNo).isEmpty())
            tutulan << QStringLiteral("%1 %2 %3")
                           .arg(QString::number(r.konaklikNo), r.adi.trimmed(), r.soyadi.trimmed());
    if (tutulan.isEmpty()) return {};
    return QStringLiteral("Şu öğrencilerin konaklik numaraları %1 yılının arşivinde (ARSIV.MDB) kayıtlıdır; "
                          "aktarılırlarsa o yılın iki dosyasında birden bulunurlar:\r\n%2\r\nAktarım yapılmadı. "
                          "Bu öğrencilerin işaretini kaldırınız ya da numaralarını değiştiriniz.")
        .arg(hedefYil, tutulan.join(QStringLiteral("\r\n")));
}

// The names in a folder, for many look-ups: each folder is read once, not
// once per photo (resolving a missing name reads the whole folder, and the
// next year's folder grows as the photos go in).
class KlasorAdlari {
public:
    // `klasor` is the folder's path, `fd` the folder open: the names are
    // read from the descriptor every file operation goes through.
    KlasorAdlari(const QString& klasor, int fd) : klasor_(klasor)
    {
        if (fd < 0) return;
        for (const QByteArray& ad : sys::folderEntriesAt(fd)) ekle(QFile::decodeName(ad));
    }
    void ekle(const QString& ad)
    {
        tam_.insert(ad);
        harfsiz_.insert(ad.toCaseFolded());
    }
    // The name `ad` has in the folder, as sys::resolvePath spells it; ""
    // when the folder holds no spelling of it.
    QString ad(const QString& ad) const
    {
        if (tam_.contains(ad)) return ad;
        if (!harfsiz_.contains(ad.toCaseFolded())) return {};
        // Another letter case: the resolver chooses.
        return QFileInfo(sys::resolvePath(klasor_ + u'/' + ad)).fileName();
    }

private:
    QString klasor_;
    QSet<QString> tam_, harfsiz_;
};

// How a photo of the current year's folder is copied: a plain file is,
// anything else is passed over as no photo, but a link to a file is one
// that could not be copied (a link is never read through).
enum class Kaynak { Yok, Dosya, Baglanti };

Kaynak kaynakTuru(int klasorFd, const QByteArray& ad)
{
    struct stat st {};
    if (::fstatat(klasorFd, ad.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Kaynak::Yok;
    if (S_ISREG(st.st_mode)) return Kaynak::Dosya;
    if (!S_ISLNK(st.st_mode)) return Kaynak::Yok;
    return ::fstatat(klasorFd, ad.constData(), &st, 0) == 0 && S_ISREG(st.st_mode) ? Kaynak::Baglanti : Kaynak::Yok;
}

// Copies the plain file `ad` of the folder open as `kaynakFd` into a new
// temporary file of `hedefFd` (its name put in `gecici`); no link is
// followed and no odd file (a FIFO put there meanwhile) is waited on.
bool geciciKopya(int kaynakFd, const QByteArray& ad, int hedefFd, const QString& hedefYolu, QByteArray* gecici)
{
    const sys::Fd in(::openat(kaynakFd, ad.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!in.valid() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    sys::Fd out = sys::newTempFileAt(hedefFd, hedefYolu, gecici);
    if (!out.valid()) return false;
    const bool ok = sys::copyBytes(in.get(), out.get()) && ::close(out.release()) == 0;
    if (!ok) ::unlinkat(hedefFd, gecici->constData(), 0);
    return ok;
}

// Adds the photos of the carried students to the next year's folder; a
// photo the folder already holds stays. Returns the files not added.
// Each photo is copied whole under a temporary name first; one flush of the
// disk then covers them all (a flush per photo made the step wait on the
// disk two thousand times), and only then do they take their names.
// Both folders are opened once, walked down from the data root without
// following a link, and every photo is read, made and named in them by its
// last name: a folder above swapped for a link meanwhile changes nothing
// outside.
QStringList FotograflariEkle(const std::vector<YilAktarimSatiri>& satirlar, int maxYil, const QString& buYil,
                             const QString& hedefYil)
{
    QStringList hatalar;
    const QString kaynakKlasor =
        sys::resolvePath(core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + buYil);
    const QString hedefKlasor = sys::makeFolder(core::KurumVeriKlasoru() + QStringLiteral("/Fotograf/") + hedefYil);
    const sys::Fd kaynakFd(sys::openFolder(kaynakKlasor));
    const sys::Fd hedefFd(hedefKlasor.isEmpty() ? -1 : sys::openFolder(hedefKlasor));
    const KlasorAdlari kaynaklar(kaynakKlasor, kaynakFd.get());
    KlasorAdlari hedefler(hedefKlasor, hedefFd.get());
    // This year's folder there but not reached from the data root without
    // a link (a level swapped for one): its photos are not read, and each
    // is told as not copied.
    QSet<QString> okunamayan;
    if (!kaynakFd.valid())
        for (const sys::DirEntry& e : sys::listEntries(kaynakKlasor))
            if (e.isFile) okunamayan.insert(e.name.toCaseFolded());
    struct Kopya {
        QString ad;
        QByteArray gecici;
    };
    std::vector<Kopya> kopyalar;
    for (const YilAktarimSatiri& s : satirlar) {
        if (!aktarilir(s, maxYil) || s.konaklikNo == 0) continue;
        const QString ad = QStringLiteral("%1.JPG").arg(s.konaklikNo, 8, 10, QChar(u'0'));
        if (!kaynakFd.valid()) {
            if (okunamayan.contains(ad.toCaseFolded())) hatalar << ad;
            continue;
        }
        const QString kaynakAdi = kaynaklar.ad(ad);
        if (kaynakAdi.isEmpty()) continue;
        const QByteArray kaynak = QFile::encodeName(kaynakAdi);
        const Kaynak tur = kaynakTuru(kaynakFd.get(), kaynak);
        if (tur == Kaynak::Yok) continue;
        if (!hedefFd.valid()) {
            hatalar << ad;
            continue;
        }
        if (!hedefler.ad(ad).isEmpty()) continue;
        QByteArray gecici;
        if (tur != Kaynak::Dosya ||
            !geciciKopya(kaynakFd.get(), kaynak, hedefFd.get(), hedefKlasor + u'/' + ad, &gecici)) {
            hatalar << ad;
            continue;
        }
        hedefler.ekle(ad);   // a student listed twice is copied once
        kopyalar.push_back({ad, gecici});
    }
    if (kopyalar.empty()) return hatalar;
    const bool diskte = sys::syncFileSystemAt(hedefFd.get());
    for (const Kopya& k : kopyalar) {
        if (!diskte || !sys::renameNoReplaceAt(hedefFd.get(), k.gecici, hedefFd.get(), QFile::encodeName(k.ad))) {
            ::unlinkat(hedefFd.get(), k.gecici.constData(), 0);
            hatalar << k.ad;
        }
    }
    return hatalar;
}

}  // namespace

void YilAktarimiKancasi(std::function<void(const QString&)> k) { kanca() = std::move(k); }

int MaxKalisYiliSayisi(const QString& maxKalisYili) { return yilSayisi(maxKalisYili); }

QString SinifOnerisi(const QString& sinif)
{
    const QString s = sinif.trimmed();
    int i = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i;
    const int n = s.left(i).toInt();
    if (i == 0 || n < 1) return {};
    QString sonuc = s;
    sonuc.replace(QString::number(n), QString::number(n + 1));
    return sonuc;
}

std::vector<YilAktarimSatiri> YilAktarimListesi(int maxYil)
{
    std::vector<YilAktarimSatiri> l;
    db::Database v = core::YilVeritabaniAc(QString());
    db::Transaction tx(v, db::Transaction::Read);
    for (db::Recordset rs = v.query(QStringLiteral("SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, A_Ogr_Kaldigi_Yil, "
                                                   "Ogr_Sinif FROM OgrenciKonaklik, OgrenciGenel WHERE "
                                                   "Ogr_Konaklik_No=A_Ogr_Konaklik_No ORDER BY A_Ogr_Konaklik_No"));
         !rs.eof(); rs.moveNext()) {
        YilAktarimSatiri s;
        s.konaklikNo = rs.fields(0).asInt();
        s.adi = metin(rs.fields(1).value());
        s.soyadi = metin(rs.fields(2).value());
        s.kaldigiYil = yilSayisi(metin(rs.fields(3).value()));
        s.sinif = metin(rs.fields(4).value());
        s.secili = SecilebilirMi(s.kaldigiYil, maxYil);
        s.yeniSinif = SinifOnerisi(s.sinif);
        l.push_back(std::move(s));
    }
    return l;
}

QString SecilemezMesaji(const std::vector<YilAktarimSatiri>& satirlar, int maxYil)
{
    if (satirlar.empty()) return {};
    for (const YilAktarimSatiri& r : satirlar)
        if (SecilebilirMi(r.kaldigiYil, maxYil)) return {};
    const QString neden =
        maxYil <= 0 ? QStringLiteral("\"Sabit Bilgiler\" ekranındaki \"Maksimum Kalınan Yıl\" 0 (boş bırakıldığında 0 "
                                     "atanır); 0 iken hiçbir öğrenci bir üst yıla aktarılamaz.")
                    : QStringLiteral("listedeki bütün öğrencilerin Konaklıkta kaldığı yıl, \"Sabit Bilgiler\" "
                                     "ekranındaki \"Maksimum Kalınan Yıl\" (%1) sayısına ulaşmış.")
                          .arg(maxYil);
    return QStringLiteral("Hiçbir öğrenci işaretlenemiyor: ") + neden +
           QStringLiteral(" Konaklıkta kaldığı yıl bu sayıya ulaşan öğrenci bir üst yıla aktarılmaz.\r\n\r\n"
                          "\"Maksimum Kalınan Yıl\"ı \"Sabit Bilgiler\" ekranında bu öğretim yılı için "
                          "girip kaydediniz; sonra bu ekranı yeniden açınız.");
}

QString SeciliOgrenciYokMesaji()
{
    return QStringLiteral("Seçili Öğrenci bulunamadı. Öğrenci seçmeniz gerekmektedir.");
}

QString YilYanlisMesaji() { return QStringLiteral("Bir üst yıla geçirme işlemi için YIL bilgisi yanlış girildi."); }

QString HedefVarSorusu(const QString& hedefYil)
{
    return QDir::toNativeSeparators(core::YilKlasoru(hedefYil)) +
           QStringLiteral(" yılında KONAKLIK.mdb bulundu.\r\nDevam etmek isterseniz bu database sıfırlanacak ve aktarım "
                          "yapılacaktır.");
}

QString HedefDegistirmeOnayi(const QString& hedefYil)
{
    return QStringLiteral("%1 öğretim yılının KONAKLIK.MDB dosyası (%2) bu yılın bilgileriyle yeniden oluşturulacak ve "
                          "Startup.mdb dosyasındaki %1 sabit bilgileri bu yılınkilerle değiştirilecektir. Dosyanın şimdiki "
                          "hâlinin tarihli bir kopyası UstYilAktarma klasöründe saklanacaktır.\r\n\r\nOnaylıyor musunuz?")
        .arg(hedefYil, QDir::toNativeSeparators(core::YilDbYolu(QString(), hedefYil)));
}

QString AktarimTamamMesaji() { return QStringLiteral("Aktarma işlemi başarıyla tamamlandı."); }

YilAktarimSonucu YilAktarimiYap(const std::vector<YilAktarimSatiri>& satirlar, const QString& hedefYilKutusu,
                                int maxYil, bool varolaniDegistir)
{
    YilAktarimSonucu s;
    const QString hedefYil = hedefYilKutusu.trimmed();
    const QString buYil = core::oturum().OgretimYili.trimmed();
    auto bitir = [&](YilAktarimDurumu d, const QString& m = QString()) {
        s.durum = d;
        s.mesaj = m;
        return s;
    };
    if (hedefYil.isEmpty()) return bitir(YilAktarimDurumu::YilBos);
    int aktarilacak = 0;
    for (const YilAktarimSatiri& r : satirlar) aktarilacak += aktarilir(r, maxYil) ? 1 : 0;
    if (aktarilacak == 0) {
        // When no row could be ticked at all, the message says why.
        const QString neden = SecilemezMesaji(satirlar, maxYil);
        return bitir(YilAktarimDurumu::SeciliYok,
                     neden.isEmpty() ? SeciliOgrenciYokMesaji()
                                     : SeciliOgrenciYokMesaji() + QStringLiteral("\r\n\r\n") + neden);
    }
    if (hedefYil != students::SonrakiOgretimYili(buYil)) return bitir(YilAktarimDurumu::YilYanlis, YilYanlisMesaji());

    const QString kaynakYolu = core::YilDbYolu(QString(), buYil);
    const QString hedefYolu = core::YilDbYolu(QString(), hedefYil);
    const bool hedefVar = QFileInfo(hedefYolu).isFile();
    // Asked before the clerk is asked to replace the next year's file, and
    // again once the institution's files are this roll-over's alone.
    const auto arsivdekiler = [&]() -> std::optional<YilAktarimSonucu> {
        try {
            if (const QString m = arsivdekiNumaralar(satirlar, maxYil, kaynakYolu, hedefYil); !m.isEmpty())
                return bitir(YilAktarimDurumu::Reddedildi, m);
        } catch (const std::exception&) {
            return bitir(YilAktarimDurumu::Reddedildi,
                         QStringLiteral("%1 yılının arşivi (ARSIV.MDB) okunamadı; aktarım yapılmadı.").arg(hedefYil));
        }
        return std::nullopt;
    };
    if (QFileInfo(kaynakYolu).isFile())
        if (auto red = arsivdekiler()) return *red;
    if (hedefVar && !varolaniDegistir) {
        // The clerk is asked to agree only to what can be done: other copies
        // that have the files open are named before any question.
        const QString digerleri = core::BaskaKullananlar(false, QStringLiteral("Yıl aktarımı"));
        if (!digerleri.isEmpty())
            return bitir(YilAktarimDurumu::Reddedildi, digerleri + QStringLiteral("\r\nAktarım yapılmadı."));
        return bitir(YilAktarimDurumu::HedefVar);
    }
    if (!QFileInfo(kaynakYolu).isFile())
        return bitir(YilAktarimDurumu::Reddedildi,
                     QStringLiteral("%1 yılının dosyası (%2) bulunamadı; aktarım yapılmadı.")
                         .arg(buYil, QDir::toNativeSeparators(kaynakYolu)));
    if (hedefVar) {
        const QString tutan = db::Database::lockHolder(hedefYolu);
        if (!tutan.isEmpty())
            return bitir(YilAktarimDurumu::Reddedildi,
                         QStringLiteral("%1 dosyası %2 bilgisayarında kullanılıyor; aktarım yapılmadı.")
                             .arg(QDir::toNativeSeparators(hedefYolu), tutan));
    }
    // The institution's files alone to the end: no other copy of the
    // program has them open while the new year's file takes its name.
    QString tutanlar;
    const auto isOturumu = GeriYuklemeOturumu::Baslat(false, QStringLiteral("Yıl aktarımı"), &tutanlar);
    if (!isOturumu) return bitir(YilAktarimDurumu::Reddedildi, tutanlar + QStringLiteral("\r\nAktarım yapılmadı."));

    // The settings row of the current year must exist: the new year's row is its copy.
    try {
        db::Database a = core::SabitVeritabaniAc();
        if (a.scalar(QStringLiteral("SELECT COUNT(*) FROM SabitBilgiler WHERE Sb_Yil=?"), {buYil}).asInt() == 0)
            return bitir(YilAktarimDurumu::Reddedildi,
                         QStringLiteral("%1 yılının sabit bilgileri bulunamadı; aktarım yapılmadı. Önce Sabit "
                                        "Bilgiler ekranında bu yılın bilgilerini kaydediniz.")
                             .arg(buYil));
    } catch (const std::exception&) {
        return bitir(YilAktarimDurumu::Reddedildi, QStringLiteral("Startup.mdb açılamadı; aktarım yapılmadı."));
    }

    if (auto red = arsivdekiler()) return *red;

    // 1. The new file, whole, under a temporary name in the next year's folder.
    QString adimAdi = QStringLiteral("klasör");
    QString gecici;
    QString kilitKaybi;   // why the placing was stopped, when the use locks were lost
    // The new file goes with the journal and lock files the database keeps
    // beside it (a transaction a full disk stopped leaves its journal):
    // names of its own, plain files only.
    auto geciciSil = [&] {
        if (gecici.isEmpty()) return;
        db::Engine::closeFile(gecici);
        // Each in its folder walked down from the data root, never through a link.
        for (const QString& ad : {gecici, gecici + QStringLiteral("-journal"), gecici + QStringLiteral(".lck")})
            if (!sys::removePlainFile(ad))
                qWarning("Yıl aktarımının geçici dosyası silinemedi, olduğu gibi bırakıldı: %s", qUtf8Printable(ad));
        gecici.clear();
    };
    try {
        if (sys::makeFolder(core::YilKlasoru(hedefYil)).isEmpty())
            throw sys::SysError(0, QStringLiteral("%1 klasörü oluşturulamadı").arg(core::YilKlasoru(hedefYil)));
        adimAdi = QStringLiteral("kopya");
        gecici = sys::createOwnerOnlyTempFile(hedefYolu);
        if (gecici.isEmpty()) throw sys::SysError(0, QStringLiteral("geçici dosya oluşturulamadı"));
        adim(adimAdi);
        {
            // Onto the temporary file made in its folder walked down from
            // the data root: that folder swapped for a link meanwhile gets
            // no copy of the year elsewhere.
            db::Database k = db::Database::open(kaynakYolu, {false, true, {}});
            k.backupOnto(gecici);
        }

        adimAdi = QStringLiteral("temizlik");
        adim(adimAdi);
        {
            db::Database h = db::Database::open(gecici);
            db::Transaction tx(h);
            h.execute(QStringLiteral("DELETE FROM NobetZaman"), {}, db::FailOnError);
            const double eylul = db::toDateSerial(QDate(hedefYil.left(4).toInt(), 9, 1));
            // The items table has no index on the student: one statement per
            // student would read the whole table each time. Its rows go by
            // lists of students instead, before the students' own rows.
            QList<qint64> tasinan, kalan;
            for (const YilAktarimSatiri& r : satirlar) (aktarilir(r, maxYil) ? tasinan : kalan) << r.konaklikNo;
            constexpr qsizetype kParca = 500;   // numbers a statement (far below SQLite's limit of parameters)
            for (qsizetype i = 0; i < tasinan.size(); i += kParca)
                h.execute(QStringLiteral("DELETE FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No IN (?) AND "
                                         "Z_Ogr_Teslim_Tarih<?"),
                          {tasinan.mid(i, kParca), eylul}, db::FailOnError);
            for (qsizetype i = 0; i < kalan.size(); i += kParca)
                h.execute(QStringLiteral("DELETE FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No IN (?)"),
                          {kalan.mid(i, kParca)}, db::FailOnError);
            for (const YilAktarimSatiri& r : satirlar) {
                if (aktarilir(r, maxYil)) {
                    h.execute(QStringLiteral("UPDATE OgrenciKonaklik SET A_Ogr_Kaldigi_Yil=? WHERE A_Ogr_Konaklik_No=?"),
                              {r.kaldigiYil + 1, r.konaklikNo}, db::FailOnError);
                    if (!r.yeniSinif.trimmed().isEmpty())
                        h.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif=? WHERE Ogr_Konaklik_No=?"),
                                  {r.yeniSinif.trimmed(), r.konaklikNo}, db::FailOnError);
                    ++s.aktarilan;
                } else {
                    // Not carried: his two rows go too (his items went above).
                    h.execute(QStringLiteral("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {r.konaklikNo},
                              db::FailOnError);
                    h.execute(QStringLiteral("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {r.konaklikNo},
                              db::FailOnError);
                }
            }
            h.execute(QStringLiteral("DELETE FROM OgrenciDevamsizlik"), {}, db::FailOnError);
            tx.commit();
        }
        db::Engine::closeFile(gecici);

        // 2. The new file and the settings row as one placing: the journal,
        // once on the disk, makes the roll-over count as done (a kill before
        // it leaves the old state, a kill after it is finished by the next
        // start of the program, whatever year it opens); the settings row is
        // written once the file has its name, and a failure while this
        // process still runs puts the old file back.
        adimAdi = QStringLiteral("ayarlar");
        adim(adimAdi);
        if (hedefVar) s.yedek = students::YilDosyasiYedekle(hedefYolu);
        QList<std::pair<QString, db::Value>> sabitSatiri;
        {
            db::Database a = core::SabitVeritabaniAc();
            db::Transaction tx(a, db::Transaction::Read);
            db::Recordset rs = a.query(QStringLiteral("SELECT * FROM SabitBilgiler WHERE Sb_Yil=?"), {buYil});
            if (!rs.eof())
                for (int i = 0; i < rs.fieldCount(); ++i) sabitSatiri.append({rs.fields(i).name(), rs.fields(i).value()});
        }
        for (auto& [kolon, deger] : sabitSatiri)
            if (kolon.compare(QLatin1String("Sb_Yil"), Qt::CaseInsensitive) == 0) deger = db::Value(hedefYil);
        if (sabitSatiri.isEmpty())
            throw sys::SysError(0, QStringLiteral("%1 yılının sabit bilgileri okunamadı").arg(buYil));
        // The replaced file keeps a second name (a copy where the file
        // system has no hard links) until the end, so that a failure after
        // the rename puts back exactly its bytes.
        sys::PlacingStep yerlestir{hedefYolu, gecici, QString()};
        if (hedefVar) {
            QString sorunlu;
            if (!isOturumu->DosyalariKapat({hedefYolu}, &sorunlu))
                throw sys::SysError(0, QStringLiteral("%1 dosyasında süren bir işlem var").arg(QDir::toNativeSeparators(sorunlu)));
            yerlestir.previous = sys::newTempName(hedefYolu);
            if (!sys::linkOrCopy(hedefYolu, yerlestir.previous)) {
                yerlestir.previous.clear();
                throw sys::SysError(0, QStringLiteral("%1 dosyasının eski hâli saklanamadı").arg(hedefYolu));
            }
        }
        const QString eskiAd = yerlestir.previous;
        const auto eskiAdiBirak = [&] {
            if (!eskiAd.isEmpty()) QFile::remove(eskiAd);
        };
        // The placing's steps as the roll-over's: the journal written, the
        // file given its name, the settings row about to be written.
        const auto yerlestirmeAdimi = [&](int n) {
            adimAdi = n == 0 ? QStringLiteral("kayit") : n > 0 ? QStringLiteral("ad") : QStringLiteral("sabit");
            adim(adimAdi);
        };
        const sys::PlacingReport r =
            isOturumu->Yerlestir({yerlestir}, core::YilAktarimNotu(hedefYil, sabitSatiri), yerlestirmeAdimi);
        if (r.completed) {
            gecici.clear();
            eskiAdiBirak();
        } else if (!r.started || r.restored) {
            // Nothing changed: the placing took nothing or put everything back.
            eskiAdiBirak();
            if (const QString kayip = isOturumu->KilitKaybi(); !kayip.isEmpty()) {
                kilitKaybi = kayip;
                throw sys::SysError(0, kayip);
            }
            if (r.lockLost) {
                kilitKaybi = sys::placingLockLostText(r.problem);
                throw sys::SysError(0, kilitKaybi);
            }
            if (!r.afterProblem.isEmpty()) throw sys::SysError(0, r.afterProblem);
            throw sys::SysError(0, QStringLiteral("%1 yerine konamadı").arg(QDir::toNativeSeparators(r.problem)));
        } else {
            // Neither done nor undone: every file stays for the next start,
            // which finishes the placing; the message says where each is.
            gecici.clear();
            qWarning("Yıl aktarımı (%s): yerleştirme ne tamamlandı ne geri alındı: %s", qUtf8Printable(adimAdi),
                     qUtf8Printable(r.problem));
            s.aktarilan = 0;
            QString m = QStringLiteral("Aktarma işlemi tamamlanamadı ve geri de alınamadı: %1 dosyası ne yeni ne de "
                                       "önceki hâlinde bırakılabildi.")
                            .arg(QDir::toNativeSeparators(r.problem));
            if (!eskiAd.isEmpty())
                m += QStringLiteral(" Dosyanın aktarımdan önceki hâli %1 adıyla duruyor").arg(QDir::toNativeSeparators(eskiAd)) +
                     (s.yedek.isEmpty() ? QStringLiteral(".")
                                        : QStringLiteral(", bir kopyası da %1 dosyasında.").arg(QDir::toNativeSeparators(s.yedek)));
            m += QStringLiteral(" %1 yılının sabit bilgileri değiştirilmedi. Program veri dosyalarını bir sonraki "
                                "açışında aktarımı tamamlamayı ya da geri almayı yeniden deneyecek; bu olmadan veri "
                                "dosyaları açılmaz.")
                     .arg(hedefYil);
            return bitir(YilAktarimDurumu::Hata, m);
        }
        sys::applyOwnerOnly(hedefYolu);
    } catch (const std::exception& e) {
        geciciSil();
        qWarning("Yıl aktarımı (%s): %s", qUtf8Printable(adimAdi), e.what());
        s.aktarilan = 0;
        QString m = QStringLiteral("Aktarma işlemi tamamlanamadı: %1 yılının dosyası (%2) oluşturulurken hata oluştu. ")
                        .arg(hedefYil, QDir::toNativeSeparators(hedefYolu));
        m += hedefVar ? QStringLiteral("%1 yılının dosyası ve sabit bilgileri değiştirilmedi.").arg(hedefYil)
                      : QStringLiteral("%1 yılının dosyası oluşturulmadı ve sabit bilgileri değiştirilmedi.").arg(hedefYil);
        if (!kilitKaybi.isEmpty()) m += QStringLiteral("\r\n") + kilitKaybi;
        return bitir(YilAktarimDurumu::Hata, m);
    }

    // 3. The archive of the new year when it has none (an existing one stays).
    // The use locks are looked at once more after the placing, and again
    // after the last step: lost at either look, the new file stays (every
    // opening was kept out while it took its name), but the roll-over is
    // said as not completed, with what was and was not done.
    QString kayip = isOturumu->KilitKaybi();
    enum class Arsiv { Vardi, Olusturuldu, Olusturulamadi };
    Arsiv arsiv = Arsiv::Vardi;
    try {
        adim(QStringLiteral("arsiv"));
        if (!QFileInfo(core::YilDbYolu(QStringLiteral("A"), hedefYil)).isFile()) {
            core::YilVeritabaniAc(QStringLiteral("A"), hedefYil).close();
            arsiv = Arsiv::Olusturuldu;
        }
    } catch (const std::exception&) {
        arsiv = Arsiv::Olusturulamadi;
    }

    // 4. Photos, only added.
    try {
        adim(QStringLiteral("fotograf"));
        s.fotografHatalari = FotograflariEkle(satirlar, maxYil, buYil, hedefYil);
    } catch (const std::exception&) {
        s.fotografHatalari << QStringLiteral("*");
    }
    if (kayip.isEmpty()) kayip = isOturumu->KilitKaybi();

    const QString arsivYapilamadi =
        QStringLiteral("%1 yılının ARSIV.MDB dosyası oluşturulamadı; yıl açıldığında yeniden denenecek.").arg(hedefYil);
    const QString fotografYapilamadi = QStringLiteral("Şu fotoğraflar %1 yılının fotoğraf klasörüne kopyalanamadı: %2")
                                           .arg(hedefYil, s.fotografHatalari.join(QStringLiteral(", ")));
    if (!kayip.isEmpty()) {
        qWarning("Yıl aktarımı: yerleştirmeden sonra kullanım kilidi kayboldu: %s", qUtf8Printable(kayip));
        // The lock's own sentence says the work was stopped; here every step
        // ran, and the sentences below say what each did.
        const QString durdu = QStringLiteral(" Yıl aktarımı durduruldu.");
        if (kayip.endsWith(durdu)) kayip.chop(durdu.size());
        QStringList yapilan{
            QStringLiteral("%1 öğrenci %2 yılına aktarıldı; %2 yılının dosyası (%3) yerine kondu ve sabit bilgileri "
                           "yazıldı.")
                .arg(s.aktarilan)
                .arg(hedefYil, QDir::toNativeSeparators(hedefYolu))};
        QStringList yapilmayan;
        if (arsiv == Arsiv::Olusturuldu)
            yapilan << QStringLiteral("%1 yılının ARSIV.MDB dosyası oluşturuldu.").arg(hedefYil);
        else if (arsiv == Arsiv::Olusturulamadi)
            yapilmayan << arsivYapilamadi;
        if (s.fotografHatalari.isEmpty())
            yapilan << QStringLiteral("Fotoğraflar %1 yılının fotoğraf klasörüne kopyalandı.").arg(hedefYil);
        else
            yapilmayan << fotografYapilamadi;
        QString m = QStringLiteral("Aktarma işlemi tamamlanamadı: ") + kayip + QStringLiteral("\r\nYapılan: ") +
                    yapilan.join(u' ');
        if (!yapilmayan.isEmpty()) m += QStringLiteral("\r\nYapılamayan: ") + yapilmayan.join(u' ');
        m += QStringLiteral("\r\nBaşka bir program bu arada dosyaları açmış olabilir; bilgilerinizi kontrol ediniz.");
        return bitir(YilAktarimDurumu::KilitKayboldu, m);
    }

    QStringList notlar;
    if (arsiv == Arsiv::Olusturulamadi) notlar << arsivYapilamadi;
    if (!s.fotografHatalari.isEmpty()) notlar << fotografYapilamadi;
    if (!notlar.isEmpty())
        return bitir(YilAktarimDurumu::Tamamlandi,
                     QStringLiteral("Öğrenci bilgileri %1 yılına aktarıldı, ancak:\r\n").arg(hedefYil) +
                         notlar.join(QStringLiteral("\r\n")));
    return bitir(YilAktarimDurumu::Tamamlandi, AktarimTamamMesaji());
}

}  // namespace maintenance
