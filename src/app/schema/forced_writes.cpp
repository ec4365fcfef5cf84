/*
 * Changes the forced-writes flag of a database through the Firebird OO API. It attaches with
 * isc_dpb_force_write in the DPB and detaches at once, so the flag is applied by the attach
 * itself. Firebird errors are caught and formatted to text with IUtil::formatStatus. They are
 * rethrown as FbError only after the DPB, status and provider have been released.
 */
#include "forced_writes.h"

#include "connectparams.h"
#include "fberror.h"

#include <firebird/Interface.h>

using namespace Firebird;

void SetForcedWrites(const ConnectParams &params, bool on)
{
    IMaster *master = fb_get_master_interface();
    IUtil *util = master->getUtilInterface();
    IProvider *provider = master->getDispatcher();
    IStatus *status = master->getStatus();
    // ThrowStatusWrapper turns every failed call below into an FbException, which the catch
    // handles.
    ThrowStatusWrapper st(status);
    IXpbBuilder *dpb = nullptr;
    QString failure;
    try {
        dpb = util->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, params.user.toUtf8().constData());
        // An empty password is left out of the DPB instead of being sent as an empty string.
        if (!params.password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, params.password.toUtf8().constData());
        // For embedded access, a per-attachment config entry restricts the attachment to the local
        // engine provider.
        if (params.embedded)
            dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        dpb->insertInt(&st, isc_dpb_force_write, on ? 1 : 0);
        const QByteArray where = params.connectionString().toUtf8();
        IAttachment *att = provider->attachDatabase(&st, where.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        att->detach(&st);
    } catch (const FbException &e) {
        char text[1024];
        util->formatStatus(text, sizeof text, e.getStatus());
        failure = QString::fromUtf8(text);
    }
    // dpb is still null when getXpbBuilder itself failed.
    if (dpb)
        dpb->dispose();
    status->dispose();
    provider->release();
    if (!failure.isEmpty())
        throw FbError(failure);
}
