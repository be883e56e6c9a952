#include "link/wire/IoComm.h"

#include "link/wire/ConnectParam.h"
#include "model/LibConfig.h"

#include <QSerialPort>

IoComm::IoComm(ConnectParam& owner)
    : IoEntity(owner, {"comm", ERROR_IO_SERIAL_INVALID, ERROR_IO_SERIAL_SEND, ERROR_IO_SERIAL_RECV})
    , m_serial(std::make_unique<QSerialPort>())
{
}

IoComm::~IoComm() = default;

QString IoComm::getDescription() const
{
    return QString("%1:%2, ID=%3")
        .arg(param().getPortName(), QString::number(param().getBaud()),
             QString::number(param().getPanelId()));
}

bool IoComm::isOpen() const
{
    return m_serial->isOpen();
}

bool IoComm::open()
{
    close();
    m_serial->setPortName(param().getPortName());
    m_serial->setBaudRate(param().getBaud());
    m_serial->setStopBits(QSerialPort::OneStop);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setDataBits(QSerialPort::Data8);
    if (m_serial->open(QIODevice::ReadWrite))
        return true;

    libLog(LogError,
           QString("open m_serial failed:%1,%2").arg(param().getPortName(), m_serial->errorString()));
    setOpenFailed();
    return false;
}

void IoComm::close()
{
    if (m_serial->isOpen())
        m_serial->close();
}

void IoComm::clearRecv()
{
    if (m_serial->isOpen())
        m_serial->clear();
}

int IoComm::write(const QByteArray& data)
{
    m_serial->clearError();
    const qint64 written = m_serial->write(cutToBufferSize(data));
    m_serial->flush();
    if (written >= 0 && m_serial->error() == QSerialPort::NoError)
        return int(written);
    logFailure("ERROR: write to(%1,%2)failed:%3");
    return -1;
}

// The line leads to the card alone, so the sender goes untold.
bool IoComm::read(QByteArray& buffer, int timeoutMs, Sender& /*sender*/)
{
    if (m_serial->bytesAvailable() > 0 || m_serial->waitForReadyRead(timeoutMs)) {
        buffer += m_serial->read(BufferSize);
        return true;
    }
    if (m_serial->error() == QSerialPort::TimeoutError)
        return true;
    logFailure("ERROR: recv from(%1,%2)failed:%3");
    return false;
}

void IoComm::logFailure(const QString& format) const
{
    libLog(LogError,
           format.arg(param().getPortName(), QString::number(param().getBaud()), m_serial->errorString()));
}
