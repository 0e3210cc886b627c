import { restoredFromText, type StateNotice } from "./stateNotice";

type WhereaboutsNotice = Extract<StateNotice, { kind: "linkTargetMissing" | "linkReplaced" | "lastChangeUnsaved" }>;

const replacedBecause: Record<"missing" | "notState", string> = {
  missing:
    "Berkas yang dituju tautan berkas status Orvanta (vorel_user_state.json) masih tidak ditemukan, jadi perubahan Anda disimpan di berkas baru sebagai ganti tautan itu. Berkas yang dituju tidak diubah; jika drive-nya terpasang lagi, isinya tetap data lama.",
  notState:
    "Berkas status Orvanta (vorel_user_state.json) adalah tautan ke berkas yang bukan data Orvanta. Berkas itu dibiarkan utuh, dan data belajar Anda disimpan di berkas baru sebagai ganti tautan itu.",
};

/** Where the state file is, or was not: the body of the state notice for a link's target and a lost last change. */
export function StateFileNoticeBody({ notice }: { notice: WhereaboutsNotice }) {
  switch (notice.kind) {
    case "linkTargetMissing":
      return (
        <>
          <div className="save-failure-title">Berkas status tidak ditemukan</div>
          <p>
            Berkas status Orvanta (vorel_user_state.json) adalah tautan ke berkas di bawah ini, tetapi berkas itu tidak
            ada. Mungkin drive atau folder tempatnya belum terpasang.
          </p>
          <code className="save-failure-detail">{notice.target}</code>
          <p>{restoredFromText[notice.restoredFrom]}</p>
          <p>
            Tautan itu dibiarkan apa adanya. Pasang drive itu lalu buka Orvanta lagi untuk memakai data di sana. Jika Anda
            mengubah sesuatu sekarang, perubahan itu disimpan di folder data Orvanta (com.brennick.dravo) sebagai ganti
            tautan itu.
          </p>
        </>
      );
    case "linkReplaced":
      return (
        <>
          <div className="save-failure-title">Data belajar kini disimpan di tempat baru</div>
          <p>{replacedBecause[notice.reason]}</p>
          <p>Tautan itu tadinya menuju:</p>
          <code className="save-failure-detail">{notice.target}</code>
          <p>Data belajar Anda sekarang disimpan di:</p>
          <code className="save-failure-detail">{notice.stateFile}</code>
        </>
      );
    case "lastChangeUnsaved":
      return (
        <>
          <div className="save-failure-title">Perubahan terakhir belum tersimpan</div>
          <p>
            Orvanta tertutup sebelum perubahan terakhir Anda selesai disimpan ke berkas status (vorel_user_state.json),
            misalnya karena komputer dimatikan atau sesi diakhiri. Yang tampil sekarang adalah data yang terakhir
            tersimpan utuh; periksa kembali perubahan terakhir Anda.
          </p>
        </>
      );
  }
}
