#pragma once
// Sending the current institution's year data to the program's support by
// e-mail.
//
// What goes: the *.MDB files of the year folder and a copy of the settings
// database STARTUP.MDB, packed into "KON" + school year + ".ZIP". The copy of
// the settings leaves the users table (names and password hashes) out, and a
// STARTUP.MDB a backup left in the year folder is never packed in its place.
// Everything is prepared in a private owner-only folder that goes with the
// package object: nothing of the data stays behind after the send.
//
// Where it goes is a setting, empty until someone fills it: destek.lst in the
// data root, written like the address book email.lst (section "E-Mail", one
// "name=address" line per destination). No address is built in.

#include "maintenance/EPosta.h"
#include "platform/http/SmtpSender.h"
#include "platform/sys/ZipArsiv.h"

#include <QList>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace maintenance {

// The node whose write right sending needs.
inline const QString kDestekDugumu = QStringLiteral("S2");

struct DestekYeri {
    QString ad;
    QString adres;
};

QString DestekAdresDosyasi();  // <data root>/destek.lst
// The destinations in file order; lines without an address are left out.
QList<DestekYeri> DestekYerleri(const QString& dosya = DestekAdresDosyasi());
// Told when there is no destination: names the file to fill.
QString DestekAdresiYokMesaji();

// The archive's name for a school year: KON2026-2027.ZIP.
QString DestekArsivAdi(const QString& ogretimYili);

class DestekPaketi {
public:
    struct Dosya {
        QString ad;
        qint64 boyut = 0;
    };

    DestekPaketi();
    ~DestekPaketi();  // removes the folder and everything in it
    DestekPaketi(const DestekPaketi&) = delete;
    DestekPaketi& operator=(const DestekPaketi&) = delete;

    // Closes the shared handles, copies the data into the private folder and
    // packs it (AES when `arsivParolasi` is not empty). False with hata()
    // naming the file when any step failed; then there is no archive.
    bool hazirla(const QString& arsivParolasi, const sys::ZipProgress& ilerleme = {});

    QString hata() const { return hata_; }
    QString arsiv() const { return arsiv_; }              // full path; "" until packed
    const QList<Dosya>& dosyalar() const { return dosyalar_; }  // packed files, names and sizes
    qint64 arsivBoyu() const;
    bool parolali() const { return parolali_; }
    QString klasor() const;  // the private folder (tests look at its permissions)

private:
    bool basarisiz(const QString& mesaj);

    std::unique_ptr<QTemporaryDir> klasor_;
    QString hata_;
    QString arsiv_;
    QList<Dosya> dosyalar_;
    bool parolali_ = false;
};

// The question asked before anything leaves: files and sizes, the archive,
// whether it has a password, and where it goes.
QString DestekSorusu(const DestekPaketi& paket, const DestekYeri& yer);

// The message: sender address and account from the e-mail settings, the
// sender's display name and subject the trimmed sender name, the body the
// trimmed receiver name + " icin gonderilen bilgiler", the archive attached.
http::MailMessage DestekIletisi(const EPostaAyarlari& a, const DestekYeri& yer, const QString& gonderen,
                                const QString& alici, const QString& arsiv);

}  // namespace maintenance
