#pragma once
// The rows of Kullanicilar: one row per user and rights-grid node, every row
// of a user carrying the same password hash. Rules of the sign-in and of the
// users screen that need no window.

#include "app/Rights.h"

#include <QHash>
#include <QList>
#include <QString>

namespace app {

struct KullaniciSatiri {
    QString Usr_KullaniciAdi;
    QString Usr_KullaniciSifre;   // password hash
    QString Usr_Program;          // caption of the rights-grid row
    QString Usr_ProgramID;        // node key
    bool Usr_Okuma = false;
    bool Usr_Yazma = false;
    // The stored row's identity when read (its rowid; 0 for a row not read
    // from the file): a user another program renamed is found by it.
    qint64 kimlik = 0;
};

struct Tick {
    bool okuma = false;
    bool yazma = false;
};

// One row per node row of the rights grid, in grid order; a key without a
// tick is saved with both rights clear.
QList<KullaniciSatiri> rowsForSave(const QString& name, const QString& hash,
                                   const QHash<QString, Tick>& ticks);

// The first user of a fresh installation gets every right.
QList<KullaniciSatiri> firstUserRows(const QString& name, const QString& hash);

enum class LoginResult { Ok, WrongPassword, NoUser };

struct LoginOutcome {
    LoginResult result = LoginResult::NoUser;
    QString userName;     // as stored (letter case of the table)
    RightsSet okuma;
    RightsSet yazma;
};

// Checks a typed password against the rows found for the typed name (the
// database compares names without regard to case). Rights are filled only
// on success.
LoginOutcome evaluateLogin(const QList<KullaniciSatiri>& rows, const QString& typedPassword);

// Texts of the sign-in.
QString wrongPasswordText();   // "Hatalı Kullanıcı Şifresi Girişi!"
QString noSuchUserText();      // "Hatalı Kullanıcı Girişi!"
QString userExistsText();      // a save under the name of another stored user

// Deleting a user is refused for the signed-in user and for the last user
// who holds the write right of the users node (S2); the answer is the
// refusal text, or empty when the delete may go on.
QString deleteRefusal(const QString& name, const QString& signedIn,
                      const QStringList& usersWithS2Write);

// Users of the users screen's grid: the user key of the users node.
constexpr const char16_t* kUsersNodeKey = u"S2";

}  // namespace app
