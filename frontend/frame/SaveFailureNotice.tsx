import { RotateCw, TriangleAlert } from "lucide-react";
import { useSyncExternalStore } from "react";
import { hasHostBridge } from "./hostBridge";
import { describeSaveFailure } from "./saveFailure";
import { userStateStore, type UserStateStore } from "./userStateStore";

/**
 * Stays while saving fails, so no change is lost without a word; it goes away by itself once a
 * save (after the next change, or the retry button) succeeds.
 */
export function SaveFailureNotice({ store = userStateStore }: { store?: UserStateStore }) {
  const failure = useSyncExternalStore(store.subscribe, store.saveFailure);
  if (!failure) return null;
  const { reason, detail } = describeSaveFailure(failure);
  const where = hasHostBridge() ? "ke disk" : "di browser ini";
  return (
    <div className="save-failure-notice" role="alert">
      <TriangleAlert size={18} className="save-failure-icon" aria-hidden="true" />
      <div className="save-failure-body">
        <div className="save-failure-title">Perubahan tidak tersimpan</div>
        <p>
          Pengaturan, bookmark, progres latihan, dan teks Anda tidak dapat disimpan {where}. Perubahan hanya bertahan
          selama Orvanta terbuka; penyimpanan dicoba lagi setiap ada perubahan.
        </p>
        <p>
          <strong>Penyebab:</strong> {reason}
        </p>
        {detail && <code className="save-failure-detail">{detail}</code>}
        <button type="button" className="btn-primary" onClick={() => void store.retry()}>
          <RotateCw size={13} aria-hidden="true" />
          Coba simpan lagi
        </button>
      </div>
    </div>
  );
}
