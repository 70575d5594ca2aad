#pragma once
// A local address that never answers: a socket listening on 127.0.0.1 whose
// connections the system takes into its backlog and nobody ever reads. A
// client connects at once and then waits for a reply (or a TLS handshake)
// that never comes, as with a site that hangs. Closing the object resets the
// waiting connections.
//
//   testsupport::SessizSunucu sessiz;
//   client.get(sessiz.adres(QStringLiteral("/x")));   // ends only at the client's limit

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

class SessizSunucu {
public:
    SessizSunucu()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t uzunluk = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 64) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &uzunluk) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~SessizSunucu()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    SessizSunucu(const SessizSunucu&) = delete;
    SessizSunucu& operator=(const SessizSunucu&) = delete;

    bool hazir() const { return port_ != 0; }
    quint16 port() const { return port_; }
    // "<scheme>://127.0.0.1:<port>" followed by the path.
    QString adres(const QString& yol, const QString& sema = QStringLiteral("http")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(sema).arg(port_).arg(yol);
    }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

}  // namespace testsupport
