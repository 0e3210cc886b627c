/** Something about the kept state that the learner must hear of, though the page goes on working. */
export type StateNotice =
  | {
      /** The state file could not be restored whole at start. */
      readonly kind: "unreadable";
      /** The host's error text, or "notJson" / "partial" for what the page found in the text. */
      readonly reason: string;
      /** What the page shows instead: the file's readable part, the local copy, or the defaults. */
      readonly restoredFrom: "file" | "storage" | "defaults";
      /** The name under which the host kept the file aside, once a save has told it. */
      readonly keptAs?: string;
    }
  | {
      /** Another writer had replaced the state file; its content was kept beside this window's. */
      readonly kind: "elsewhere";
      readonly keptAs: string;
    }
  | {
      /** The state file is a link whose target is not there (a drive not mounted); the link stays until a change is saved. */
      readonly kind: "linkTargetMissing";
      readonly target: string;
      readonly restoredFrom: "storage" | "defaults";
    }
  | {
      /** A link at the state file's place gave way to the file itself, which holds the state from now on. */
      readonly kind: "linkReplaced";
      /** What the link pointed to, and why it was not written: it was not there, or held no state of this app. */
      readonly target: string;
      readonly reason: "missing" | "notState";
      readonly stateFile: string;
    }
  | {
      /** The window ended before its last change reached the state file (killed inside a save, say). */
      readonly kind: "lastChangeUnsaved";
    };

/** The host names copies of a file another writer put in place with this prefix. */
export const elsewherePrefix = "vorel_user_state.elsewhere-";

const readReasons: readonly (readonly [RegExp, string])[] = [
  [/larger than/, "Berkasnya lebih besar dari 64 MiB, batas yang dapat dibaca Orvanta."],
  [/Permission denied|Operation not permitted/, "Orvanta tidak diizinkan membaca berkas itu (izin ditolak)."],
  [/Is a directory/, "Di tempat berkas itu ada sebuah folder."],
  [/not a regular file/, "Di tempat berkas itu ada sesuatu yang bukan berkas biasa."],
  [/UTF-8/, "Isinya bukan teks yang dapat dibaca."],
  [/^notJson$/, "Isinya rusak atau bukan data Orvanta."],
  [/^partial$/, "Sebagian isinya rusak; bagian yang masih utuh sudah dipulihkan."],
];

/** Why the file could not be read, in the learner's words. */
export function describeReadFailure(reason: string): string {
  return readReasons.find(([pattern]) => pattern.test(reason))?.[1] ?? "Sistem menolak membacanya.";
}

export const restoredFromText: Record<"file" | "storage" | "defaults", string> = {
  file: "Yang tampil sekarang adalah bagian berkas yang masih dapat dibaca.",
  storage: "Yang tampil sekarang adalah salinan cadangan yang disimpan aplikasi di komputer ini, yang mungkin lebih lama.",
  defaults:
    "Yang tampil sekarang adalah pengaturan awal: bookmark, progres latihan, dan teks Anda dari berkas itu belum tampil.",
};
