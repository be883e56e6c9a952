#include "support/Sandbox.h"

#include <QDir>
#include <QFile>

#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool privateNetwork = false;
bool privateMounts = false;

bool writeProcFile(const char* path, const QByteArray& line)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(line) == line.size();
}

bool enterNetworkNamespace()
{
    if (unshare(CLONE_NEWNET) == 0)
        return true;

    // An ordinary user may have one only as root of a user namespace.
    const QByteArray userMap = "0 " + QByteArray::number(getuid()) + " 1";
    const QByteArray groupMap = "0 " + QByteArray::number(getgid()) + " 1";
    return unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && writeProcFile("/proc/self/uid_map", userMap)
           && writeProcFile("/proc/self/setgroups", "deny") && writeProcFile("/proc/self/gid_map", groupMap);
}

bool raiseLoopback()
{
    ifreq request{};
    qstrcpy(request.ifr_name, "lo");
    request.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    const bool raised = ioctl(handle, SIOCSIFFLAGS, &request) == 0;
    close(handle);
    return raised;
}

// What the process mounts stays its own, and goes with it.
bool enterMountNamespace()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Without this a read-only folder would not stop root from writing.
void obeyFilePermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, sets) != 0)
        return;
    sets[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, sets);
}

} // namespace

Sandbox::Sandbox()
{
    if (!m_home.isValid())
        qFatal("No temporary home: %s", qPrintable(m_home.errorString()));

    QDir(m_home.path()).mkdir("Documents");
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "LANGUAGE", "http_proxy",
                             "https_proxy", "all_proxy"})
        qunsetenv(name);

    privateNetwork = enterNetworkNamespace() && raiseLoopback();
    privateMounts = enterMountNamespace();
    obeyFilePermissions();
}

bool Sandbox::hasPrivateNetwork()
{
    return privateNetwork;
}

bool Sandbox::hasPrivateMounts()
{
    return privateMounts;
}
