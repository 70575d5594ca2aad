// The users screen while another copy of the program (a process of its own,
// storing through the same store) renames the user the screen shows: a save
// or a delete of that user says he was renamed, and to what, never that he
// was deleted; a user another copy really deleted is still reported so.

#include "app/Frm_Kullanici_Sifre.h"
#include "app/PasswordHash.h"
#include "app/Users.h"
#include "tests/app/AppFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QTableWidget>

using namespace app;

namespace {

QHash<QString, Tick> tumHaklar()
{
    QHash<QString, Tick> t;
    for (const auto& r : firstUserRows("x", "y"))
        t.insert(r.Usr_ProgramID, {true, true});
    return t;
}

int dugumSatiri(QTableWidget* t, const QString& key)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 3)->text().trimmed() == key)
            return r;
    return -1;
}

int adinSatiri(QTableWidget* t, const QString& ad)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == ad)
            return r;
    return -1;
}

// Only "ali" and "veli", every right each; "ali" signed in with the users
// screen's right.
void IkiKullanici(StartupStore& store)
{
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("DELETE FROM Kullanicilar", {}, db::FailOnError);
    }
    ASSERT_TRUE(store.kullaniciKaydet(QString(), "ali", rowsForSave("ali", hashPassword("1"), tumHaklar())));
    ASSERT_TRUE(store.kullaniciKaydet(QString(), "veli", rowsForSave("veli", hashPassword("2"), tumHaklar())));
    core::oturum().KullaniciAdi = QStringLiteral("ali");
    core::oturum().YazmaYetkileri = {{QStringLiteral("S2"), QStringLiteral("1")}};
}

// The screen's list row of "veli" chosen, his name in the box.
void VeliyiSec(Frm_Kullanici_Sifre& f)
{
    const int veli = adinSatiri(f.vaSpread1, "veli");
    ASSERT_GE(veli, 0);
    f.vaSpread1->setCurrentCell(veli, 0);
    ASSERT_EQ(f.wkul->text(), QStringLiteral("veli"));
}

}  // namespace

TEST_F(AppFixture, AUserAnotherCopyRenamedOrDeletedIsNamedSo)
{
    enum Islem { Kaydet, Sil };
    struct Durum {
        const char* ad;
        Islem islem;
        bool yeniAdla;          // the other copy renames "veli" to "Veysel"; else deletes him
        const char* mesajda;    // what the clerk is told
        const char* olmayan;    // ... and not
        const char* satir;      // the name the row shows afterwards
    };
    const Durum durumlar[] = {
        {"renamed, then saved", Kaydet, true, "'veli' kullanıcısı, ekrana getirildikten sonra başka bir yerden "
                                              "'Veysel' olarak yeniden adlandırılmış.",
         "silinmiş", "veli"},
        {"renamed, then deleted", Sil, true, "'veli' kullanıcısı, başka bir yerden 'Veysel' olarak yeniden "
                                             "adlandırılmış; silinmedi.",
         "silinmiş", "Veysel"},
        {"deleted, then saved", Kaydet, false, "silinmiş", "yeniden adlandırılmış", "veli"},
        {"deleted, then deleted", Sil, false, "silinmiş", "yeniden adlandırılmış", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_NO_FATAL_FAILURE(IkiKullanici(store()));
        Frm_Kullanici_Sifre f;
        ASSERT_NO_FATAL_FAILURE(VeliyiSec(f));

        const bool yeniAdla = d.yeniAdla;
        const QString yol = core::SabitDbYolu();
        ASSERT_TRUE(testsupport::BaskaKopya([yol, yeniAdla] {
            DbStartupStore b([yol] { return db::Database::open(yol); });
            const QList<KullaniciSatiri> okunan = b.kullaniciSatirlari("veli");
            if (yeniAdla)
                return b.kullaniciKaydet("veli", "Veysel", okunan, &okunan);
            return b.kullaniciSil("veli", &okunan).tur == core::KayitTuru::Kaydedildi;
        }));

        const int once = prompter.count();
        if (d.islem == Kaydet) {
            f.vaSpread2->item(dugumSatiri(f.vaSpread2, "D5"), 1)->setCheckState(Qt::Unchecked);
            EXPECT_FALSE(f.KayitTus_Click());
            EXPECT_TRUE(f.KayitTus->isEnabled());   // the edit stays, still marked
        } else {
            prompter.answerMessage(sys::vbYes);     // "... Silmek İstediğinizden Eminmisiniz ?"
            f.Command6_Click();
        }
        ASSERT_EQ(prompter.count(), once + (d.islem == Sil ? 2 : 1));
        const QString mesaj = prompter.last().text;
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(d.mesajda))) << qPrintable(mesaj);
        EXPECT_FALSE(mesaj.contains(QString::fromUtf8(d.olmayan))) << qPrintable(mesaj);
        EXPECT_EQ(adinSatiri(f.vaSpread1, QString::fromUtf8(d.satir)) >= 0, *d.satir != 0);
        // The renamed user stays whole under his new name, the other untouched.
        EXPECT_EQ(store().kullaniciSatirlari("Veysel").size(), yeniAdla ? 94 : 0);
        EXPECT_TRUE(store().kullaniciSatirlari("veli").isEmpty());
        EXPECT_EQ(store().kullaniciSatirlari("ali").size(), 94);
        if (d.islem == Sil && yeniAdla) {
            // The row now stands for "Veysel" as stored: deleting it again goes.
            EXPECT_EQ(f.wkul->text(), QStringLiteral("Veysel"));
            EXPECT_EQ(f.hucre(dugumSatiri(f.vaSpread2, "D5"), 1), QStringLiteral("1"));
            prompter.answerMessage(sys::vbYes);
            f.Command6_Click();
            EXPECT_TRUE(store().kullaniciSatirlari("Veysel").isEmpty());
        }
        f.KayitTus->setEnabled(false);
    }
}

// Another copy deletes the user the screen shows and makes him again under
// the same name: the clerk's delete does not take the new user, and the
// screen neither says the user was deleted nor drops his row.
TEST_F(AppFixture, AUserAnotherCopyMadeAgainIsNotDeletedNorDroppedFromTheList)
{
    ASSERT_NO_FATAL_FAILURE(IkiKullanici(store()));
    Frm_Kullanici_Sifre f;
    ASSERT_NO_FATAL_FAILURE(VeliyiSec(f));

    const QString yol = core::SabitDbYolu();
    ASSERT_TRUE(testsupport::BaskaKopya([yol] {
        DbStartupStore b([yol] { return db::Database::open(yol); });
        const QList<KullaniciSatiri> okunan = b.kullaniciSatirlari("veli");
        return b.kullaniciSil("veli", &okunan).kaydedildi
            && b.kullaniciKaydet(QString(), "veli", rowsForSave("veli", hashPassword("3"), tumHaklar()));
    }));

    const int once = prompter.count();
    prompter.answerMessage(sys::vbYes);     // "... Silmek İstediğinizden Eminmisiniz ?"
    f.Command6_Click();
    ASSERT_EQ(prompter.count(), once + 2);
    const QString mesaj = prompter.last().text;
    EXPECT_TRUE(mesaj.contains(QStringLiteral("'veli' kullanıcısı, ekrana getirildikten sonra başka bir yerden "
                                              "silinip yeniden kaydedilmiş; yeniden kaydedilen silinmedi.")))
        << qPrintable(mesaj);
    EXPECT_GE(adinSatiri(f.vaSpread1, "veli"), 0);
    EXPECT_EQ(store().kullaniciSatirlari("veli").size(), 94);
    EXPECT_EQ(f.wkul->text(), QStringLiteral("veli"));
}
