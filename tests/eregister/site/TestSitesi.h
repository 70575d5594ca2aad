#pragma once
// The e-register stand-in for the browser tests: an https site on 127.0.0.1
// with a certificate made for the run (trusted by the test's browser only),
// serving our own pages from this folder at exactly the paths asked for. One
// sign-in cookie guards the pages behind the login. It stops by itself after
// two minutes.

#include "tests/eregister/site/SinifOgrenciSayfalari.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace testsupport {

// The fields of a form's POST body ("+" read as a blank).
QHash<QString, QString> formAlanlari(const QByteArray& govde);
// A text made safe inside an HTML page or attribute.
QString htmlKac(QString s);

class TestSitesi {
public:
    static constexpr const char* kKullanici = "okul765432";
    static constexpr const char* kSifre = "Gizli;'\"<1>";
    static constexpr const char* kKod = "K7Q2";

    TestSitesi();
    bool hazir() const { return server_ != nullptr; }
    QString site() const;                    // https://127.0.0.1:port
    QString adres(const QString& yol) const; // the site's address of a path
    QByteArray parmakIzi() const { return parmakIzi_; }   // SHA-256 of the certificate
    // The page-constants list of this site (its own ids, not the defaults).
    QString sabitListesi() const;

    // The maker's services over plain http on a port of their own: the
    // page-constants list at /Services/e-okul/eokulconstant1.asp (this
    // site's list, or one of the faults) and the published version text at
    // /update/Kayitgecir/versiyon.txt.
    enum class SabitServisi { Normal, Bos, Bozuk, SunucuHatasi };
    QString servis() const;                   // http://127.0.0.1:port
    void sabitServisi(SabitServisi durum);
    // The version text the update service publishes; empty: the file is missing (404).
    void yayimlananSurum(const QByteArray& metin);
    QList<RecordedRequest> servisIstekleri() const { return servis_->requests(); }

    // The sign-in cookie given so far stops counting (the session expired).
    void oturumuKapat();
    // A path answered only after this many milliseconds.
    void gecikme(const QString& yol, int ms);
    QList<RecordedRequest> istekler() const { return server_->requests(); }
    // The bodies of the POSTs to a path, in order.
    QList<QByteArray> gonderilenler(const QString& yol) const;
    // The class, course and student pages' faults: a wrong T.C. number in the
    // next general page's header; no picture on the general page.
    void ogrenciSayfaHatalari(bool yanlisTc, bool resimYok);

    // The data of the transfer pages (students with their sections and
    // excuses, the sections, the daily flags "T"/"Y"/"N"/"G" by
    // "section|dd/MM/yyyy" and T.C., the warning bands, header faults), as
    // JSON the test writes. Resets what the attendance page saved.
    void aktarimVerisi(const QJsonObject& veri);
    // What the attendance page's saves stored: {"section|dd/MM/yyyy": {T.C.: flags}}
    // (also served as GET /__state).
    QJsonObject kaydedilenDevam() const;

private:
    std::optional<CannedReply> aktarimSayfasi(const RecordedRequest& istek, const QString& yol, bool post);
    std::optional<CannedReply> notSayfasi(const RecordedRequest& istek, const QString& yol, bool post);
    CannedReply yanit(const RecordedRequest& istek);
    CannedReply sayfa(const QString& dosya, const QHash<QString, QString>& yerler = {}, int durum = 200,
                      const QByteArray& ekBasliklar = {});
    bool oturumVar(const RecordedRequest& istek) const;

    QTemporaryDir klasor_;
    QByteArray parmakIzi_;
    mutable QMutex mutex_;
    QHash<QString, int> gecikmeler_;
    QString seciliYil_ = QStringLiteral("2");
    QByteArray oturum_;
    SinifOgrenciSayfalari sinifOgrenci_;
    QJsonObject aktarim_;
    QHash<QString, QString> devamBayraklari_;   // "section|date|T.C." -> flags
    QHash<QString, QString> kaydedilenler_;
    QString seciliOgrenci_;
    QHash<QString, int> tcOkumalari_;
    QString notOgrencisi_;
    std::unique_ptr<LoopbackHttpServer> server_;
    CannedReply servisYaniti(const RecordedRequest& istek);
    SabitServisi sabitServisi_ = SabitServisi::Normal;
    QByteArray yayimlananSurum_;
    std::unique_ptr<LoopbackHttpServer> servis_;
};

}  // namespace testsupport
