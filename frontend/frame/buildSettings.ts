// Injected by the build from ORVANTA_CONTACT_EMAIL and ORVANTA_DONATION_URL.
declare const __ORVANTA_CONTACT_EMAIL__: string;
declare const __ORVANTA_DONATION_URL__: string;

/** The builder credit shown in both dialogs. */
export const builderCredit = "Dibangun oleh Brennick";

export const contactEmail: string = __ORVANTA_CONTACT_EMAIL__;

export const donationUrl: string = __ORVANTA_DONATION_URL__;

/** The donation service as the links name it: the page's host name. */
export const donationServiceName: string = (() => {
  try {
    return new URL(donationUrl).hostname.replace(/^www\./, "");
  } catch {
    return donationUrl;
  }
})();

/** The page's address as the about dialog shows it, without the scheme. */
export const donationUrlLabel: string = donationUrl.replace(/^[a-z]+:\/\//i, "").replace(/\/$/, "");
