/** Why the last save of the user state did not reach its store. */
export type SaveFailure =
  /** The host refused the save; `message` is its error text. */
  | { readonly kind: "host"; readonly message: string }
  /** The host bridge failed without an error text of the host. */
  | { readonly kind: "bridge"; readonly message: string }
  /** Local storage refused the write (only reported where it is the one store). */
  | { readonly kind: "storage"; readonly message: string }
  /** What local storage held could not be kept aside, so it was not overwritten. */
  | { readonly kind: "storageAside"; readonly message: string }
  /** The state could not be turned into JSON text. */
  | { readonly kind: "serialise"; readonly message: string }
  /** The state's text is larger than the host can read back, so it was not written. */
  | { readonly kind: "tooLarge"; readonly message: string };

// The host's texts are English system messages; the user reads why in Indonesian. First match wins.
const hostReasons: readonly (readonly [RegExp, string])[] = [
  [
    /could not keep the previous state file aside/,
    "Berkas status yang lama tidak dapat diamankan sebelum ditimpa, jadi penyimpanan dihentikan agar isinya tidak hilang.",
  ],
  [/^Failed to resolve app data dir/, "Folder data pengguna di komputer ini tidak dapat ditemukan."],
  [/Read-only file system/, "Disk tempat folder data Orvanta hanya bisa dibaca."],
  [/No space left on device|Disk quota exceeded/, "Ruang disk untuk folder data Orvanta sudah habis."],
  [
    /^Failed to create app data dir: .*(File exists|Not a directory)/,
    "Di tempat folder data Orvanta (com.brennick.dravo) ada sebuah berkas, sehingga folder itu tidak dapat dibuat.",
  ],
  [/^Failed to create app data dir/, "Folder data Orvanta (com.brennick.dravo) tidak dapat dibuat."],
  [/Is a directory/, "Di tempat berkas status (vorel_user_state.json) ada sebuah folder."],
  [/not a regular file/, "Di tempat berkas status (vorel_user_state.json) ada sesuatu yang bukan berkas biasa."],
  [/Permission denied|Operation not permitted/, "Folder data Orvanta tidak boleh ditulis (izin ditolak)."],
  [/File too large/, "Berkas status melebihi batas ukuran berkas yang diizinkan sistem."],
];

const otherReasons: Record<Exclude<SaveFailure["kind"], "host">, string> = {
  bridge: "Aplikasi desktop tidak menjawab permintaan simpan.",
  storage: "Penyimpanan browser penuh atau dinonaktifkan.",
  storageAside:
    "Data lama di penyimpanan browser tidak dapat diamankan sebelum ditimpa, jadi penyimpanan dihentikan agar isinya tidak hilang.",
  serialise: "Data belajar tidak dapat diubah menjadi teks JSON untuk disimpan.",
  tooLarge:
    "Data belajar sudah lebih besar dari 64 MiB, batas berkas status yang dapat dibaca kembali. Hapus beberapa teks mandiri yang panjang dari arsip; berkas yang tersimpan terakhir tetap utuh.",
};

export interface SaveFailureText {
  /** Why, in the user's words. */
  readonly reason: string;
  /** The system's own message, shown as it came. */
  readonly detail: string;
}

export function describeSaveFailure(failure: SaveFailure): SaveFailureText {
  if (failure.kind === "host") {
    const found = hostReasons.find(([pattern]) => pattern.test(failure.message));
    return { reason: found?.[1] ?? "Sistem menolak penyimpanan.", detail: failure.message };
  }
  return { reason: otherReasons[failure.kind], detail: failure.message };
}
