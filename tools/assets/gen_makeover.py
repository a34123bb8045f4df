"""Make-over items: everything the princess can wear in the make-up and dress-up levels, their
thumbnails, the category buttons, the side panels, the two room backgrounds and the next / previous
buttons, written level by level. The drawings live in one module per category, as the levels split
them:

- makeover_frame: colours, where each scene puts her head and body, canvases, outline width;
- makeover_head: hair styles and head ornaments;
- makeover_face: lenses, eyeliners, eyelashes, eye shadows, lipsticks, blushes, earrings;
- makeover_body: necklaces, the make-up top, dresses, skirts, shoes, bracelets;
- makeover_thumbs: the thumbnails and the product icons on them;
- makeover_room: rooms, drawer, side panels, category buttons, next / previous;
- makeover_preview: contact sheets and scene previews (tools/assets/contact/).
"""
import makeover_body
import makeover_face
import makeover_head
import makeover_preview
import makeover_room
import makeover_thumbs


def generate(out_dir):
    rows = (makeover_room.makeup_room(out_dir) + makeover_thumbs.makeup_thumbnails(out_dir)
            + makeover_head.makeup_pictures(out_dir) + makeover_face.pictures(out_dir, "mu")
            + makeover_body.makeup_pictures(out_dir)
            + makeover_room.dressup_room(out_dir) + makeover_thumbs.dressup_thumbnails(out_dir)
            + makeover_head.dressup_pictures(out_dir) + makeover_face.pictures(out_dir, "du")
            + makeover_body.dressup_pictures(out_dir))
    makeover_preview.write_contact_sheets(out_dir, rows)
    return rows


def finish(out_dir):
    # the scene previews show her base layers too, which gen_princess writes after this module
    makeover_preview.write_previews(out_dir)
