#include "core/Hata.h"

#include "core/MetinIslemleri.h"
#include "platform/db/DbError.h"
#include "platform/sys/Beeper.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "platform/sys/Version.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace core {

IslemIptal::IslemIptal(QString etiket, qint64 numara, QString aciklama)
    : etiket_(std::move(etiket)), numara_(numara), aciklama_(std::move(aciklama))
{
}

HataBilgisi HataBilgisiOku(std::exception_ptr hata)
{
    try {
        std::rethrow_exception(hata);
    } catch (const db::Error& e) {
        return {e.number(), e.description()};
    } catch (const sys::SysError& e) {
        return {e.number(), e.text()};
    } catch (const IslemIptal& e) {
        return {e.numara(), e.aciklama()};
    } catch (const std::exception& e) {
        return {5, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {5, QStringLiteral("Bilinmeyen hata")};
    }
}

QString ProgramAdi()
{
    // The program's own name, whatever the executable was renamed to.
    return QString::fromLatin1(sys::kExecutableName);
}

void GenelHata(qint64 numara, const QString& aciklama, const QString& etiket, bool devam)
{
    sys::ErrorReport rapor;
    rapor.program = ProgramAdi();
    rapor.routine = etiket;
    rapor.number = numara;
    rapor.description = aciklama;
    const int cevap = sys::prompter().errorBox(rapor);
    if (cevap == sys::vbCancel || !devam) {
        BeklemeBitir();
        throw IslemIptal(etiket, numara, aciklama);
    }
}

bool KorunanAdim(const QString& etiket, HataSonrasi politika, const std::function<void()>& adim)
{
    for (int deneme = 0;; ++deneme) {
        try {
            adim();
            return true;
        } catch (const IslemIptal&) {
            throw;
        } catch (...) {
            const HataBilgisi h = HataBilgisiOku(std::current_exception());
            GenelHata(h.numara, h.aciklama, etiket, true);
            if (politika != HataSonrasi::TekrarDene) return false;
            if (deneme + 1 > kEnFazlaTekrar) throw IslemIptal(etiket, h.numara, h.aciklama);
        }
    }
}

bool KomutCalistir(const QString& etiket, const std::function<void()>& komut)
{
    try {
        komut();
        return true;
    } catch (const IslemIptal&) {
        BeklemeBitir();
        return false;
    } catch (...) {
        const HataBilgisi h = HataBilgisiOku(std::current_exception());
        try {
            GenelHata(h.numara, h.aciklama, etiket, false);
        } catch (const IslemIptal&) {
        }
        return false;
    }
}

HataYorumu HataYorumlaMetni(qint64 numara, const QString& satir, const QString& aciklama,
                            const QString& calismaKlasoru)
{
    const QString cr = QStringLiteral("\r");
    const QString urun = QStringLiteral("Konaklik");
    HataYorumu y;
    y.baslik = urun;
    y.bipSayisi = 20;
    switch (numara) {
    case 0: return {};
    case 52:
        y.metin = QStringLiteral("Dataların Yükleneceği Dizin Bulunamadı") + cr +
                  QStringLiteral("Lütfen Dizinin Doğruluğunu Kontrol Ediniz.");
        break;
    case 3260:
        y.metin = QStringLiteral("Şu Anda Bu Kaydı  ") + aciklama.mid(61, 20) +
                  QStringLiteral("   isimli Kullanıcı Kullanıyor") + cr + cr +
                  QStringLiteral("Lütfen Bu Bölümden Çıkmasını Sağlayınız") + cr;
        y.baslik = QStringLiteral("Genel Sistem Hatası");
        y.bipSayisi = 100;
        break;
    case 91:
        y.metin = QStringLiteral("Programda İçsel Bir Hata Oluştu") + cr +
                  QStringLiteral("Lütfen Bu Hatanın Oluştuğu Modulu ve Şekli Not Edip Bildiriniz.") + cr +
                  QStringLiteral("Lütfen Bulunduğunuz Modülden Çıkıp Tekrar Girmeyi Deneyiniz.");
        break;
    case 67:
        y.metin = QStringLiteral("Windows'un Arka Planında Çok Fazla Dosya Var") + cr +
                  QStringLiteral("Lütfen Arka Plandaki Dosyaları Kapatınız");
        break;
    case 61:
        y.metin = QStringLiteral("Dataların Saklanacağı Disk Dolmuş Olabilir.") + cr +
                  QStringLiteral("Lütfen Dataların Saklandığı Diski Boşaltınız.");
        break;
    case 70:
    case 76:
        y.metin = QStringLiteral("Tanımlanmış Bulunan Data Yolu Hatalı") + cr +
                  QStringLiteral("Lütfen Dataların Saklanacağı Dizini Yeniden Belirtiniz.");
        break;
    case 6:
        y.metin = QStringLiteral("Bir Bilgiyi Değerinden Çok Fazla Girdiniz.") + cr +
                  QStringLiteral("Lütfen Veri Girişlerinizi Kontrol Ediniz.");
        break;
    case 7:
        y.metin = QStringLiteral("Bilgisayarınızın  Belleği Doldu") + cr +
                  QStringLiteral("Lütfen Windows'un Arka Planda Çalışan Dosyalarını Kapatın Ve Yeniden Deneyin");
        break;
    case 53:
        y.metin = QStringLiteral("Belirtilen Dizinde Dosya Bulunamadı") +
                  QStringLiteral("Lütfen Dizinin Doğruluğunu Kontrol Ediniz.");
        break;
    case 48:
    case 49:
        y.metin = QStringLiteral("Kullanmakta Olduğunuz DLL Dosyaları Bozulmuş") +
                  QStringLiteral("Lütfen Yeni Dosyaları Kopyalayınız.");
        break;
    case 3075:
        y.metin = QStringLiteral("Sorgulama Biçiniz Yanlış.") + cr + QStringLiteral("Lütfen Sorgulamanızı Düzeltiniz.");
        break;
    case 3061:
        y.metin = QStringLiteral("Şu an Kullanmakta Olduğunuz Data Yapısı Yanlış") + cr +
                  QStringLiteral("Lütfen Data Yolunuzu Değiştiriniz.");
        break;
    case 340:
        y.metin = QStringLiteral("Programda İçsel Bir Hata Oluştu");
        y.baslik = QStringLiteral("Nerko Sadeli");
        break;
    case 3044:
        y.metin = QStringLiteral("Çalışma Dizininiz Hatalıdır.") + cr + cr + QStringLiteral("Çalışma Dizini :") +
                  calismaKlasoru + QStringLiteral("\\") + cr + cr +
                  QStringLiteral("Bu Dizinde Size Dosya Açma Yetkisi Verilmemiş.") + cr + cr +
                  QStringLiteral("Hard Diskiniz Dolmuş Olabilir.") + cr + cr +
                  QStringLiteral("Lütfen Sistem Yetkilisine Danışın") + cr + cr +
                  QStringLiteral("Hata Kodu      : ") + QString::number(numara) + cr + cr +
                  QStringLiteral("Hata Açıklaması: ") + aciklama + cr + cr +
                  QStringLiteral("Lütfen Dizin Düzeltme Programını Çalıştırınız.");
        y.bipSayisi = 200;
        break;
    case 3024:
        y.metin = QStringLiteral("Bu Modul ile İlgili Dosya Bulunamadı Lütfen Sistem Yetkilisine Danışınız.");
        y.baslik = QStringLiteral("Nerko");
        y.calismaAlaniniKapat = true;
        break;
    default:
        y.metin = QStringLiteral("Programda Hata Oluştu") + cr + QStringLiteral("Hata Kodu: ") +
                  QString::number(numara) + cr + QStringLiteral("Hata Satırı ") + satir + cr +
                  QStringLiteral("Hata Açıklaması: ") + aciklama;
        y.baslik = QStringLiteral("Nerko");
        y.bipSayisi = 50;
        break;
    }
    y.baslik = BasHarfleriBuyuk(y.baslik);
    return y;
}

void MesajBip(const QString& metin, int dugmeler, QString& baslik, int bip)
{
    baslik = BasHarfleriBuyuk(baslik);
    sys::beep(bip);
    sys::msgBox(metin, dugmeler, baslik);
}

void BeklemeBasla()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QCoreApplication::processEvents();
}

void BeklemeBitir()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

}  // namespace core
