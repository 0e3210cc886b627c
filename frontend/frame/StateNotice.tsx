import { Info } from "lucide-react";
import { useSyncExternalStore } from "react";
import { describeReadFailure, restoredFromText } from "./stateNotice";
import { StateFileNoticeBody } from "./StateFileNoticeBody";
import { userStateStore, type UserStateStore } from "./userStateStore";

/**
 * Tells the learner when the kept state was not what the page shows: a state file it could not
 * read at start, one another window or program had written, a link to a file that is not there
 * or is not this app's, or a last change that never reached the file. It stays until dismissed.
 */
export function StateNotice({ store = userStateStore }: { store?: UserStateStore }) {
  const notice = useSyncExternalStore(store.subscribe, store.stateNotice);
  if (!notice) return null;
  const keptAs = "keptAs" in notice ? notice.keptAs : undefined;
  return (
    <div className="save-failure-notice state-notice" role="status">
      <Info size={18} className="save-failure-icon" aria-hidden="true" />
      <div className="save-failure-body">
        {notice.kind === "unreadable" ? (
          <>
            <div className="save-failure-title">Data belajar tersimpan tidak dapat dibaca utuh</div>
            <p>
              Berkas status Orvanta (vorel_user_state.json) tidak dapat dipulihkan seluruhnya.{" "}
              {describeReadFailure(notice.reason)}
            </p>
            <p>{restoredFromText[notice.restoredFrom]}</p>
            <p>
              {keptAs
                ? "Isi berkas itu tidak dihapus: disimpan sebagai salinan di folder data Orvanta (com.brennick.dravo):"
                : "Isi berkas itu tidak akan ditimpa sebelum disalin sebagai cadangan di folder data Orvanta (com.brennick.dravo)."}
            </p>
          </>
        ) : notice.kind !== "elsewhere" ? (
          <StateFileNoticeBody notice={notice} />
        ) : (
          <>
            <div className="save-failure-title">Berkas status diubah di luar jendela ini</div>
            <p>
              Jendela Orvanta lain atau program lain menulis berkas status setelah dibuka di sini. Isinya tidak
              ditimpa: disimpan sebagai salinan di folder data Orvanta (com.brennick.dravo), dan yang tersimpan
              sekarang adalah data di jendela ini:
            </p>
          </>
        )}
        {keptAs && <code className="save-failure-detail">{keptAs}</code>}
        <button type="button" className="btn-primary" onClick={() => store.dismissStateNotice()}>
          Mengerti
        </button>
      </div>
    </div>
  );
}
