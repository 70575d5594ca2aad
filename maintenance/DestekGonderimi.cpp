/*
 * Builds the ZIP of a school year's databases that is to be mailed to a listed address, and the
 * texts and message that go with it. hazirla copies the year's files and a settings file without
 * its users table into a private temporary folder, then zips the copies. DestekSorusu describes
 * the finished package for confirmation and DestekIletisi makes the message around the archive;
 * sending happens elsewhere. The package owns the temporary folder, so the archive exists only as
 * long as the package does.
 */
#include "maintenance/DestekGonderimi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "maintenance/VeritabaniBakimi.h"
#include "maintenance/Yedekleme.h"
#include "platform/db/Database.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace maintenance {

namespace {

const QString kAyarDosyasi = QStringLiteral("STARTUP.MDB");
const QString kKullanicilar = QStringLiteral("Kullanicilar");

// The settings copy without the users table. The copy is then compacted
// (VACUUM rewrites the file), so the dropped rows do not linger in its free
// pages.
bool KullanicilarsizKopyala(const QString& kaynak, const QString& hedef)
{
    // The inner blocks end each database handle before the next step: the source before the copy
    // is changed, the copy before closeFile and the compaction.
    try {
        {
            db::OpenOptions salt;
            salt.readOnly = true;
            db::Database::open(kaynak, salt).backupTo(hedef);
        }
        {
            db::Database kopya = db::Database::open(hedef);
            // A settings file without the table passes as it is. A failed drop throws, so the
            // result is false and no package is made with the users still in it.
            if (kopya.tableExists(kKullanicilar))
                kopya.execute(QString(QStringLiteral("DROP TABLE ") + kKullanicilar), {}, db::FailOnError);
        }
        db::Engine::closeFile(hedef);
        const OnarimSonucu sikistirma = DosyayiOnar(hedef);
        // The owner-only rights are set last because the compaction has rewritten the file. A
        // compaction that reports yeniden counts as a failure too.
        return sikistirma.tamam && !sikistirma.yeniden && sys::applyOwnerOnly(hedef);
    } catch (const db::Error&) {
        db::Engine::closeFile(hedef);
        return false;
    }
}

}  // namespace

QString DestekAdresDosyasi()
{
    return QDir(core::oturum().ProgramKlasoru).filePath(QStringLiteral("destek.lst"));
}

QList<DestekYeri> DestekYerleri(const QString& dosya)
{
    // The address is looked up under the name exactly as listed, and only the stored values are
    // trimmed. An entry with a blank name or a blank address is dropped, so a missing address
    // never reaches the choice of places.
    QList<DestekYeri> yerler;
    for (const QString& ad : AdresDefteriAdlari(dosya)) {
        const QString adres = AdresDefteriAdresi(ad, dosya).trimmed();
        if (!ad.trimmed().isEmpty() && !adres.isEmpty()) yerler.append({ad.trimmed(), adres});
    }
    return yerler;
}

QString DestekAdresiYokMesaji()
{
    return QStringLiteral("Bilgilerin gönderileceği adres tanımlanmamış; hiçbir bilgi gönderilmedi.\r\n"
                          "Adresleri program klasöründeki %1 dosyasına [E-Mail] bölümünde "
                          "\"Yer Adı=adres\" satırları olarak yazınız.")
        .arg(QFileInfo(DestekAdresDosyasi()).fileName());
}

// The year is trimmed, so " 2024 " gives KON2024.ZIP.
QString DestekArsivAdi(const QString& ogretimYili)
{
    return QStringLiteral("KON") + ogretimYili.trimmed() + QStringLiteral(".ZIP");
}

DestekPaketi::DestekPaketi() = default;

// klasor_ is destroyed after this body and removes the folder with the copies and the archive, so
// the message must be sent while the package still lives.
DestekPaketi::~DestekPaketi()
{
    // The pooled connections of the copies must not outlive their files.
    if (klasor_) db::Engine::closeFile(klasor_->path() + QStringLiteral("/veri/") + kAyarDosyasi);
}

QString DestekPaketi::klasor() const { return klasor_ ? klasor_->path() : QString(); }

qint64 DestekPaketi::arsivBoyu() const { return arsiv_.isEmpty() ? 0 : QFileInfo(arsiv_).size(); }

// Returns false so that hazirla can fail in one statement. Clearing the archive and the list keeps
// a failed package from looking ready.
bool DestekPaketi::basarisiz(const QString& mesaj)
{
    hata_ = mesaj;
    arsiv_.clear();
    dosyalar_.clear();
    return false;
}

bool DestekPaketi::hazirla(const QString& arsivParolasi, const sys::ZipProgress& ilerleme)
{
    const core::Oturum& o = core::oturum();
    // The files are copied byte by byte below, so the program's own connections are closed first.
    core::VeriDosyalariniKapat(core::kIkisi);
    arsiv_.clear();
    dosyalar_.clear();
    parolali_ = !arsivParolasi.isEmpty();

    const QString yilKlasoru = sys::resolvePath(core::YilKlasoru());
    if (!QFileInfo(yilKlasoru).isDir())
        return basarisiz(QStringLiteral("'%1' yıl klasörü bulunamadı.").arg(o.OgretimYili));

    // In the data root, not in a shared temporary folder: the data stays on
    // the disk it came from, in a folder only the owner can enter.
    klasor_ = std::make_unique<QTemporaryDir>(QDir(o.ProgramKlasoru).filePath(QStringLiteral(".destek-XXXXXX")));
    const QString veri = klasor_->path() + QStringLiteral("/veri");
    // The rights are narrowed before any data is written into the folder.
    if (!klasor_->isValid() || !sys::applyOwnerOnly(klasor_->path()) || !sys::makeOwnerOnlyFolder(veri))
        return basarisiz(QStringLiteral("Gönderilecek bilgiler için program klasöründe geçici klasör açılamadı."));

    for (const QString& ad : sys::dosList(yilKlasoru, QStringLiteral("*.MDB"))) {
        // A settings copy a backup left here still holds the users.
        if (ad.compare(kAyarDosyasi, Qt::CaseInsensitive) == 0) continue;
        const QString hedef = veri + u'/' + ad;
        // The target is created owner-only while empty and filled afterwards, so the data never
        // sits in a file with wider rights.
        if (!sys::createOwnerOnlyFile(hedef) || !sys::copyFileContent(yilKlasoru + u'/' + ad, hedef))
            return basarisiz(QStringLiteral("'%1' dosyası kopyalanamadı.").arg(ad));
    }
    const QString sabit = sys::resolvePath(core::SabitDbYolu());
    if (!QFileInfo(sabit).isFile() || !KullanicilarsizKopyala(sabit, veri + u'/' + kAyarDosyasi))
        return basarisiz(QStringLiteral("'%1' dosyası okunamadı.").arg(kAyarDosyasi));

    // The archive lies beside the veri folder, not in it, so it is not among the files being
    // packed.
    const QString arsiv = klasor_->path() + u'/' + DestekArsivAdi(o.OgretimYili);
    const sys::ZipResult z = sys::zipFolder(veri, QStringLiteral("*.MDB"), arsiv, arsivParolasi, ilerleme);
    if (!z.ok) return basarisiz(z.error);
    // Names and sizes come from the copies, so the settings file is listed with its size after the
    // users were dropped.
    for (const QString& ad : sys::dosList(veri, QStringLiteral("*.MDB")))
        dosyalar_.append({ad, QFileInfo(veri + u'/' + ad).size()});
    // Set only once everything has succeeded; until then arsivBoyu gives 0.
    arsiv_ = arsiv;
    return true;
}

QString DestekSorusu(const DestekPaketi& paket, const DestekYeri& yer)
{
    QString s = QStringLiteral("Aşağıdaki bilgiler gönderilecektir:\r\n\r\n");
    for (const DestekPaketi::Dosya& d : paket.dosyalar()) {
        s += QStringLiteral("   %1  (%2 byte)").arg(d.ad, BoyutMetni(d.boyut));
        // This note holds because hazirla lets a settings file into the package only through
        // KullanicilarsizKopyala.
        if (d.ad.compare(kAyarDosyasi, Qt::CaseInsensitive) == 0)
            s += QStringLiteral("  - kullanıcı bilgileri ve şifreler çıkarıldı");
        s += QStringLiteral("\r\n");
    }
    s += QStringLiteral("\r\nArşiv: %1  (%2 byte, %3)\r\n")
             .arg(QFileInfo(paket.arsiv()).fileName(), BoyutMetni(paket.arsivBoyu()),
                  paket.parolali() ? QStringLiteral("parolalı") : QStringLiteral("parolasız"));
    s += QStringLiteral("Gönderilecek Yer: %1 <%2>\r\n\r\nBilgiler gönderilsin mi?").arg(yer.ad, yer.adres);
    return s;
}

// The text passed on is built from the recipient's name: "Merkez" gives "Merkez icin gonderilen
// bilgiler". The address comes from yer, while the display names come from gonderen and alici.
http::MailMessage DestekIletisi(const EPostaAyarlari& a, const DestekYeri& yer, const QString& gonderen,
                                const QString& alici, const QString& arsiv)
{
    http::MailMessage m = EPostaIletisi(a, yer.adres, gonderen.trimmed(),
                                        alici.trimmed() + QStringLiteral(" icin gonderilen bilgiler"), arsiv);
    m.fromName = gonderen.trimmed();
    m.toName = alici;
    return m;
}

}  // namespace maintenance
