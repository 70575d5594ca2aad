/*
 * Turns the rights ticked for a user into stored rows and back, and rules on sign-in and deletion.
 * Saving walks the rights grid and makes one row per node; sign-in reads such rows back into two
 * maps keyed by node. The functions share no state: callers pass the rows in and act on the
 * result.
 */
#include "app/Users.h"

#include "app/PasswordHash.h"
#include "app/RightsGrid.h"
#include "platform/text/TurkishText.h"

namespace app {

QList<KullaniciSatiri> rowsForSave(const QString& name, const QString& hash,
                                   const QHash<QString, Tick>& ticks)
{
    QList<KullaniciSatiri> rows;
    for (const RightsRow& r : rightsGridRows()) {
        if (!r.isNode())
            continue;
        // The lookup uses the grid's key untrimmed, so the keys of ticks must match it exactly; a
        // tick whose key no node row has is dropped.
        const Tick t = ticks.value(r.keyText());
        rows.append({name.trimmed(), hash, r.captionText().trimmed(), r.keyText().trimmed(),
                     t.okuma, t.yazma});
    }
    return rows;
}

QList<KullaniciSatiri> firstUserRows(const QString& name, const QString& hash)
{
    QHash<QString, Tick> all;
    for (const RightsRow& r : rightsGridRows())
        if (r.isNode())
            all.insert(r.keyText(), Tick{true, true});
    return rowsForSave(name, hash, all);
}

LoginOutcome evaluateLogin(const QList<KullaniciSatiri>& rows, const QString& typedPassword)
{
    LoginOutcome out;
    if (rows.isEmpty())
        return out;
    out.userName = rows.first().Usr_KullaniciAdi.trimmed();
    // The first row's hash stands for the whole user. On a mismatch the outcome still carries the
    // stored name, but both rights maps stay empty.
    if (!verifyPassword(rows.first().Usr_KullaniciSifre.trimmed(), typedPassword)) {
        out.result = LoginResult::WrongPassword;
        return out;
    }
    out.result = LoginResult::Ok;
    for (const KullaniciSatiri& r : rows) {
        out.okuma.insert(r.Usr_ProgramID, r.Usr_Okuma ? QStringLiteral("1") : QStringLiteral("0"));
        out.yazma.insert(r.Usr_ProgramID, r.Usr_Yazma ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return out;
}

QString wrongPasswordText()
{
    return QStringLiteral("Hatalı Kullanıcı Şifresi Girişi!");
}

QString noSuchUserText()
{
    return QStringLiteral("Hatalı Kullanıcı Girişi!");
}

QString userExistsText()
{
    return QStringLiteral("Bu isimde bir kullanıcı zaten var.");
}

QString deleteRefusal(const QString& name, const QString& signedIn,
                      const QStringList& usersWithS2Write)
{
    if (text::turkishEquals(name.trimmed(), signedIn.trimmed()))
        return QStringLiteral("Oturumu açık olan kullanıcı silinemez.");
    bool holds = false;
    int others = 0;
    for (const QString& u : usersWithS2Write) {
        if (text::turkishEquals(u.trimmed(), name.trimmed()))
            holds = true;
        else
            ++others;
    }
    // With A and B listed, deleting A counts one other and goes on; with A alone it is refused. A
    // user not listed passes, even when the list is empty.
    if (holds && others == 0)
        return QStringLiteral("Kullanıcı Belirleme yazma yetkisi olan son kullanıcı silinemez.");
    return {};
}

}  // namespace app
