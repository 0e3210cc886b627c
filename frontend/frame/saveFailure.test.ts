import { describeSaveFailure } from "./saveFailure";

describe("describeSaveFailure", () => {
  it.each([
    ["Failed to write state file: Permission denied", "Folder data Orvanta tidak boleh ditulis (izin ditolak)."],
    ["Failed to write state file: Is a directory", "Di tempat berkas status (vorel_user_state.json) ada sebuah folder."],
    ["Failed to write state file: not a regular file", "Di tempat berkas status (vorel_user_state.json) ada sesuatu yang bukan berkas biasa."],
    ["Failed to create app data dir: Not a directory", "Di tempat folder data Orvanta (com.brennick.dravo) ada sebuah berkas, sehingga folder itu tidak dapat dibuat."],
    ["Failed to create app data dir: File exists", "Di tempat folder data Orvanta (com.brennick.dravo) ada sebuah berkas, sehingga folder itu tidak dapat dibuat."],
    ["Failed to create app data dir: Permission denied", "Folder data Orvanta (com.brennick.dravo) tidak dapat dibuat."],
    [
      "Failed to write state file: could not keep the previous state file aside: Permission denied",
      "Berkas status yang lama tidak dapat diamankan sebelum ditimpa, jadi penyimpanan dihentikan agar isinya tidak hilang.",
    ],
    ["Failed to write state file: Read-only file system", "Disk tempat folder data Orvanta hanya bisa dibaca."],
    ["Failed to write state file: No space left on device", "Ruang disk untuk folder data Orvanta sudah habis."],
    ["Failed to resolve app data dir: the home folder of the current user is unknown", "Folder data pengguna di komputer ini tidak dapat ditemukan."],
    ["Failed to write state file: Input/output error", "Sistem menolak penyimpanan."],
  ])("%s", (message, reason) => {
    expect(describeSaveFailure({ kind: "host", message })).toEqual({ reason, detail: message });
  });

  it.each([
    ["bridge", "Aplikasi desktop tidak menjawab permintaan simpan."],
    ["storage", "Penyimpanan browser penuh atau dinonaktifkan."],
    ["serialise", "Data belajar tidak dapat diubah menjadi teks JSON untuk disimpan."],
  ] as const)("%s", (kind, reason) => {
    expect(describeSaveFailure({ kind, message: "x" })).toEqual({ reason, detail: "x" });
  });
});
