#pragma once
// The settings-database store on Startup.mdb of the data root. Every value
// reaches SQL as a bound parameter; a user's rows are written in one
// transaction, by node key.

#include "app/StartupStore.h"

#include <functional>

namespace db { class Database; }

namespace app {

class DbStartupStore final : public StartupStore {
public:
    // `open` hands back a handle to Startup.mdb (made and upgraded when missing).
    explicit DbStartupStore(std::function<db::Database()> open);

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
    QString simdikiAdi(const QList<KullaniciSatiri>& okunan) override;
    QStringList yazmaYetkilileri(const QString& key) override;
    void kurumlarTablosunuOlustur() override;
    QList<Kurum> kurumlar() override;
    KurumKaydi kurumlariKaydet(const QList<Kurum>& kurumlar, const core::DegisiklikSorucu& sor = {}) override;

private:
    std::function<db::Database()> open_;
};

}  // namespace app
