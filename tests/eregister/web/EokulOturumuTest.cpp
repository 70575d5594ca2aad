#include "eregister/web/EokulOturumu.h"
#include "tests/eregister/web/TarayiciFixture.h"

#include <QQueue>

using namespace eregister;

namespace {

GirisBilgileri dogruGiris(const QString& kod = QString::fromLatin1(testsupport::TestSitesi::kKod))
{
    return {QString::fromLatin1(testsupport::TestSitesi::kKullanici),
            QString::fromUtf8(testsupport::TestSitesi::kSifre), kod};
}

}  // namespace

class OturumTesti : public TarayiciTesti {
protected:
    void SetUp() override
    {
        TarayiciTesti::SetUp();
        if (IsSkipped()) return;
        sabitler_ = SayfaSabitleri(site_->sabitListesi(), site_->site());
        oturum_ = std::make_unique<EokulOturumu>(*tarayici_, *elemanlar_, sabitler_);
        oturum_->sor = [this](const QString& son) -> std::optional<GirisBilgileri> {
            gosterilenAdlar_ << son;
            if (yanitlar_.isEmpty()) return std::nullopt;
            return yanitlar_.dequeue();
        };
        oturum_->bilgi = [this](const QString& m) { mesajlar_ << m; };
        oturum_->girisSonrasi = [this](bool bagli) { sonrasi_ << bagli; };
        // Every test starts signed out, on a page that is not the login page.
        site_->oturumuKapat();
        ac(QStringLiteral("/hedef.html"));
    }
    void TearDown() override { oturum_.reset(); }

    SayfaSabitleri sabitler_;
    std::unique_ptr<EokulOturumu> oturum_;
    QQueue<std::optional<GirisBilgileri>> yanitlar_;
    QStringList gosterilenAdlar_;
    QStringList mesajlar_;
    QList<bool> sonrasi_;
};

TEST_F(OturumTesti, AWrongCodeSaysSoAndAsksAgainUntilTheRightOne)
{
    yanitlar_ << dogruGiris(QStringLiteral("YANLIS")) << dogruGiris();
    EXPECT_TRUE(oturum_->baglaneOKUL());
    EXPECT_TRUE(oturum_->bagli());
    EXPECT_EQ(mesajlar_, QStringList{EokulOturumu::BasarisizGirisMesaji()});
    EXPECT_EQ(sonrasi_, QList<bool>{true});   // the institution page is read once, signed in
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/AnaSayfa.aspx")));
    // The second prompt showed the user name of the first; it is kept for the log folder.
    EXPECT_EQ(gosterilenAdlar_, (QStringList{QString(), QString::fromLatin1(testsupport::TestSitesi::kKullanici)}));
    EXPECT_EQ(oturum_->kullaniciAdi(), QString::fromLatin1(testsupport::TestSitesi::kKullanici));
    // The password went to the site whole, quotes and all (no cut at 10 characters).
    const QList<QByteArray> posts = site_->gonderilenler(QStringLiteral("/Giris.aspx"));
    ASSERT_EQ(posts.size(), 2);
    EXPECT_TRUE(posts.last().contains(QUrl::toPercentEncoding(QString::fromUtf8(testsupport::TestSitesi::kSifre))));

    // Signed in, a page opens without asking.
    EXPECT_TRUE(oturum_->WebSayfasiAc(sabitler_.sayfaAdresi(QStringLiteral("webKurumPageURL")),
                                      sabitler_.sayfaAdresi(QStringLiteral("webKurumPageURL"))));
    EXPECT_EQ(gosterilenAdlar_.size(), 2);
    EXPECT_EQ(elemanlar_->ElemanDegeri(sabitler_.deger(QStringLiteral("webKurumAdi")), 9),
              QStringLiteral("ANKARA / ÇANKAYA / DENEME ORTAOKULU (765432)"));
}

TEST_F(OturumTesti, CancelAtOnceChangesNothing)
{
    EXPECT_FALSE(oturum_->baglaneOKUL());
    EXPECT_TRUE(mesajlar_.isEmpty());
    EXPECT_TRUE(sonrasi_.isEmpty());
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/hedef.html")));   // the login page was not even opened
}

TEST_F(OturumTesti, CancelAfterAFailureReportsNotSignedIn)
{
    yanitlar_ << dogruGiris(QStringLiteral("YANLIS"));
    EXPECT_FALSE(oturum_->baglaneOKUL());
    EXPECT_FALSE(oturum_->bagli());
    EXPECT_EQ(mesajlar_.size(), 1);
    EXPECT_EQ(sonrasi_, QList<bool>{false});
}

TEST_F(OturumTesti, APageOpenerSignsInFirstAndChecksWhereItArrived)
{
    const QString kurum = sabitler_.sayfaAdresi(QStringLiteral("webKurumPageURL"));
    yanitlar_ << dogruGiris();
    EXPECT_TRUE(oturum_->WebSayfasiAc(kurum, kurum));
    EXPECT_EQ(gosterilenAdlar_.size(), 1);
    // Reached with a different letter case: not the page, and signed out.
    QString buyuk = kurum;
    buyuk.replace(QStringLiteral("IOK01001"), QStringLiteral("iok01001"));
    EXPECT_FALSE(oturum_->WebSayfasiAc(kurum, buyuk));
    EXPECT_FALSE(oturum_->bagli());
    // An empty address opens nothing (after the sign-in it asked for).
    yanitlar_ << dogruGiris();
    EXPECT_FALSE(oturum_->WebSayfasiAc(QString(), kurum));
    EXPECT_TRUE(oturum_->bagli());
}
