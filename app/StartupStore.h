#pragma once
// What the start-up windows read and write in the settings database
// (Startup.mdb): school years, users with their rights rows, institutions.
// The windows talk to this interface; the database implementation sits on
// the db layer, the memory one serves tests.

#include "app/Users.h"
#include "core/KayitPlani.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace app {

struct Kurum {
    int Kurum_Kodu = 0;
    QString Kurum_Adi;
    // Added in this list, not read from the table: its code is only the one
    // proposed, and gives way when another program took that code meanwhile.
    bool yeni = false;
    // Read from the table: when another program deleted it meanwhile, a
    // save does not add it back.
    bool okunan = false;
    // The name as read: a save writes the name only when the clerk changed
    // it, and asks before writing over a name another program stored since.
    QString okunanAd = {};
    // The stored row's identity when read (its rowid; 0 for a row not read
    // from the file): one another program deleted and made again under the
    // same code is another institution, never written in this one's place.
    qint64 kimlik = 0;
};

// What a save of the institutions came to: the rows as stored now, and
// what to tell (the rows read that another program deleted meanwhile, left
// out; a save refused when the rows kept changing, nothing written).
struct KurumKaydi {
    core::KayitBildirimi bildirim;
    QList<Kurum> kurumlar;
};

struct KullaniciOzeti {
    QString ad;
    QString sifreOzeti;   // password hash of the user's rows
};

class StartupStore {
public:
    virtual ~StartupStore() = default;

    // SabitBilgiler
    virtual QStringList yillar(bool newestFirst) = 0;     // distinct Sb_Yil
    virtual void yilEkle(const QString& yil) = 0;         // a row with only Sb_Yil

    // Kullanicilar
    virtual bool kullaniciVarmi() = 0;                    // any row with a name
    virtual QList<KullaniciSatiri> kullaniciSatirlari(const QString& ad) = 0;   // name without case
    virtual QList<KullaniciOzeti> kullanicilar() = 0;     // one per name, in stored order
    // Writes the rows of user `ad` in one transaction, each over the stored
    // row of its node key or added; rows of nodes `satirlar` does not hold
    // are kept, and every row of the user gets the password hash of
    // `satirlar`. `eskiAd` is the name the user was read under ("" for a new
    // user); a rename moves every row of that user. False, and nothing
    // written, when `ad` names another stored user (also one another program
    // stored after the list was read). `yuklenen`: the rows of `eskiAd` as
    // the screen read them; then only what the user changed is written, and
    // a value another program stored since is kept (this save has nobody to
    // ask; a screen asks through kullaniciyiKaydet).
    [[nodiscard]] virtual bool kullaniciKaydet(const QString& eskiAd, const QString& ad,
                                               const QList<KullaniciSatiri>& satirlar,
                                               const QList<KullaniciSatiri>* yuklenen = nullptr) = 0;
    // The same save, saying how it ended: the rows read are compared and
    // asked about (through `sor`) with no transaction open, then written in
    // one short transaction while they are as compared; a user another
    // program deleted since the rows were read is never added back (refused
    // as Gitmis), a name another user holds is refused as Eklenmis.
    [[nodiscard]] virtual core::KayitBildirimi kullaniciyiKaydet(const QString& eskiAd, const QString& ad,
                                                                 const QList<KullaniciSatiri>& satirlar,
                                                                 const QList<KullaniciSatiri>* yuklenen,
                                                                 const core::DegisiklikSorucu& sor) = 0;
    // The first user of a fresh installation: decided and written in one
    // write transaction, so that of several programs signing in for the
    // first time at once only one stores its user. False, and nothing
    // written, when any user is stored by then.
    [[nodiscard]] virtual bool ilkKullaniciKaydet(const QString& ad, const QList<KullaniciSatiri>& satirlar) = 0;
    // Deletes every row of user `ad` in one short transaction, only while
    // each is as `yuklenen` (the rows as the screen read them; without them,
    // the rows stored when the delete starts). A user another program
    // changed since is asked about through `sor` with no transaction open
    // ("Hayır", or no asker, keeps the whole user: not done, nothing told);
    // one it deleted is done, and told; one it gave rows meanwhile is not
    // deleted in part (refused as KosulBozuk).
    virtual core::KayitBildirimi kullaniciSil(const QString& ad, const QList<KullaniciSatiri>* yuklenen = nullptr,
                                              const core::DegisiklikSorucu& sor = {}) = 0;
    // The name the rows `okunan` (as kullaniciSatirlari read them) are
    // stored under now, found by their identities: another than the name
    // read when another program renamed the user since; "" when none of
    // them is stored any more (or their identities are not known).
    virtual QString simdikiAdi(const QList<KullaniciSatiri>& okunan) = 0;
    // Users holding the write right of `key`.
    virtual QStringList yazmaYetkilileri(const QString& key) = 0;

    // Kurumlar
    virtual void kurumlarTablosunuOlustur() = 0;          // when missing
    virtual QList<Kurum> kurumlar() = 0;                  // by code
    // One short transaction. A row read gets only the name the clerk
    // changed; a name another program stored since is asked about through
    // `sor` with no transaction open ("Hayır", or no asker, keeps it); a row
    // read that another program deleted meanwhile is not added back. A new
    // row whose code another program stored meanwhile under another name
    // gets the next free code, so that two institutions never share one code
    // (and one data folder); a new row meeting its own name under its code is
    // that stored row. Returns the rows with the codes they were stored under
    // (without the deleted ones), and what to tell about the rows passed
    // over; the screen shows it. Rows that kept changing while the save
    // compared: refused, nothing written, no rows handed back.
    virtual KurumKaydi kurumlariKaydet(const QList<Kurum>& kurumlar, const core::DegisiklikSorucu& sor = {}) = 0;
};

// Kept in memory; for tests and for trying windows without a database.
class MemoryStartupStore final : public StartupStore {
public:
    QStringList yillar(bool newestFirst) override;
    void yilEkle(const QString& yil) override;
    bool kullaniciVarmi() override;
    QList<KullaniciSatiri> kullaniciSatirlari(const QString& ad) override;
    QList<KullaniciOzeti> kullanicilar() override;
    [[nodiscard]] bool kullaniciKaydet(const QString& eskiAd, const QString& ad,
                                       const QList<KullaniciSatiri>& satirlar,
                                       const QList<KullaniciSatiri>* yuklenen = nullptr) override;
    [[nodiscard]] core::KayitBildirimi kullaniciyiKaydet(const QString& eskiAd, const QString& ad,
                                                         const QList<KullaniciSatiri>& satirlar,
                                                         const QList<KullaniciSatiri>* yuklenen,
                                                         const core::DegisiklikSorucu& sor) override;
    [[nodiscard]] bool ilkKullaniciKaydet(const QString& ad, const QList<KullaniciSatiri>& satirlar) override;
    core::KayitBildirimi kullaniciSil(const QString& ad, const QList<KullaniciSatiri>* yuklenen = nullptr,
                                      const core::DegisiklikSorucu& sor = {}) override;
    // Rows kept here have no identities: a rename is never found.
    QString simdikiAdi(const QList<KullaniciSatiri>&) override { return {}; }
    QStringList yazmaYetkilileri(const QString& key) override;
    void kurumlarTablosunuOlustur() override {}
    QList<Kurum> kurumlar() override;
    KurumKaydi kurumlariKaydet(const QList<Kurum>& kurumlar, const core::DegisiklikSorucu& sor = {}) override;

    QStringList years;
    QList<KullaniciSatiri> rows;
    QList<Kurum> institutions;
};

enum class IlkKullaniciSonucu { Kaydedildi, KullaniciVar, Hata };

// Hashes the password and stores the first user with every right; the
// answer says whether another program stored a user first.
IlkKullaniciSonucu ilkKullaniciOlustur(StartupStore& store, const QString& ad, const QString& sifre);

// Told to the one whose first user came too late.
QString ilkKullaniciGecKaldiMetni();

}  // namespace app
